// What moves on screen: a toast goes at the first pointer press (which still reaches what was
// under it) or after its own two seconds; a theme change cross-fades, unless animations are off.

#include <gtest/gtest.h>

#include <QGraphicsOpacityEffect>
#include <QPointer>

#include "app_ui_kit/animations.h"
#include "app_ui_kit/cross_fade.h"
#include "app_ui_kit/sheets.h"
#include "app_ui_kit/toast.h"
#include "vantor/ui/tests/ui_test_support.h"

namespace vantor::ui {
namespace {

using testing::ScreenFixture;
using testing::settle;

// The fade lying over the window, if any (found by name: the class has no meta-object of its own).
CrossFade* fadeOver(QWidget* window) {
    // Only the window's direct children are searched, so a label of the same name deeper inside
    // doesn't count; the cast then confirms the type.
    for (QLabel* label : window->findChildren<QLabel*>("crossFade", Qt::FindDirectChildrenOnly))
        if (auto* fade = dynamic_cast<CrossFade*>(label)) return fade;
    return nullptr;
}

// Uses EXPECT because ASSERT can't be used in a function that returns a value. On a wrong type the
// caller gets null.
Toast* toastOf(QWidget* widget) {
    auto* toast = dynamic_cast<Toast*>(widget);
    EXPECT_NE(toast, nullptr);
    return toast;
}

TEST(Toast, TheFirstPressAnywhereClosesItAndStillReachesTheRowUnderIt) {
    ScreenFixture f;
    f.window->selectTab(1);
    settle();
    // QPointer becomes null when the toast is deleted, which is how these tests see that it has
    // gone.
    QPointer<Toast> toast = toastOf(Sheets::toast(f.window.get(), "Copied"));
    ASSERT_TRUE(toast);
    EXPECT_FALSE(toast->closing());

    f.click(f.row("sectionInterface"));  // away from the toast, at the top of the window
    ASSERT_TRUE(toast);
    EXPECT_TRUE(toast->closing()) << "it starts to fade at the press";
    EXPECT_EQ(f.window->topScreen()->objectName(), "interfaceSection") << "the press was not eaten";
    // The fade runs in real time, so the wait allows twice its length plus 500 ms for a slow
    // machine.
    QTRY_VERIFY_WITH_TIMEOUT(toast.isNull(), 2 * Toast::kFadeMs + 500);
}

TEST(Toast, NeitherKeysNorAPressOnItTakeInputAndEachGoesAfterItsOwnTwoSeconds) {
    ScreenFixture f;
    QPointer<Toast> first = toastOf(Sheets::toast(f.window.get(), "One"));
    EXPECT_TRUE(first->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(first->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(f.window.get(), Qt::Key_A);
    EXPECT_FALSE(first->closing()) << "a key is not a pointer press";

    // Sets the two toasts 700 ms apart, so when the first has gone the second still has about that
    // much of its time left.
    QTest::qWait(700);
    QPointer<Toast> second = toastOf(Sheets::toast(f.window.get(), "Two"));
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), Toast::kShownMs + Toast::kFadeMs + 500);
    ASSERT_TRUE(second) << "the second keeps its own time";
    EXPECT_FALSE(second->closing());
    QTRY_VERIFY_WITH_TIMEOUT(second.isNull(), Toast::kShownMs + Toast::kFadeMs + 500);
}

TEST(Toast, WithoutAnimationsItIsFullyShownAtOnce) {
    ScreenFixture f;
    // The switch is shared by the whole program, so each test that turns it off turns it on again
    // at its end.
    Animations::setEnabled(false);
    Toast* toast = toastOf(Sheets::toast(f.window.get(), "Still"));
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(toast->graphicsEffect());
    ASSERT_NE(effect, nullptr);
    EXPECT_DOUBLE_EQ(effect->opacity(), 1.0);
    Animations::setEnabled(true);
}

TEST(ThemeChange, CrossFadesOverTheWindowUnlessAnimationsAreOff) {
    ScreenFixture f;
    f.settings.setThemeModeKey("light");
    settle();
    // The first change may start a fade of its own; it has to be gone before the next step, or it
    // could be taken for the new one.
    QTRY_VERIFY_WITH_TIMEOUT(fadeOver(f.window.get()) == nullptr, 2 * CrossFade::kDurationMs + 500);

    f.settings.setThemeModeKey("dark");
    // Looked up without settle() in between: the fade must be there as soon as the setter returns.
    QPointer<CrossFade> fade = fadeOver(f.window.get());
    ASSERT_TRUE(fade) << "the old look lies over the new one";
    EXPECT_EQ(fade->geometry(), f.window->rect());
    EXPECT_TRUE(fade->testAttribute(Qt::WA_TransparentForMouseEvents));
    QTRY_VERIFY_WITH_TIMEOUT(fade.isNull(), 2 * CrossFade::kDurationMs + 500);

    // Setting the mode that is already in force must not start a fade.
    f.settings.setThemeModeKey("dark");
    EXPECT_EQ(fadeOver(f.window.get()), nullptr) << "no change, no fade";

    Animations::setEnabled(false);
    f.settings.setThemeModeKey("light");
    EXPECT_EQ(fadeOver(f.window.get()), nullptr);
    Animations::setEnabled(true);

    // Animations are on again here, so the hidden window is the only reason for there being no
    // fade.
    f.window->hide();
    f.settings.setThemeModeKey("dark");
    EXPECT_EQ(fadeOver(f.window.get()), nullptr) << "a hidden window just changes";
}

}  // namespace
}  // namespace vantor::ui
