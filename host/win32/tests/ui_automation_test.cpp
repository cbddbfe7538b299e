// The UI Automation client against a small automation tree of our own (the calls, the answers and
// the references the system's objects would give), and against Wine's automation object.
#include "host/win32/ui_automation.h"

#include <gtest/gtest.h>

#include "host/win32/ui_automation_interfaces.h"
// windows.h came first, through the interfaces above.
#include <oleauto.h>

#include <optional>
#include <string>
#include <vector>

namespace vantor::win32 {
namespace {

int live = 0;  // objects of the tree not yet released: a leaked reference keeps one alive

template <class Interface>
class Counted : public Interface {
public:
    Counted() { ++live; }
    virtual ~Counted() { --live; }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** out) override {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --refs_;
        if (left == 0) delete this;
        return left;
    }

private:
    ULONG refs_ = 1;
};

#define UNUSED_SLOT(name)                       \
    HRESULT STDMETHODCALLTYPE name() override { \
        return E_NOTIMPL;                       \
    }

struct Tree {
    bool focusFails = false;
    bool noFocus = false;
    std::optional<VARTYPE> passwordType;  // absent: the property read fails
    bool password = false;
    bool textPattern = true;
    std::vector<std::wstring> selection;
    int failingRange = -1;
};

class FakeRange final : public Counted<uia::TextRange> {
public:
    FakeRange(std::wstring text, bool fails) : text_(std::move(text)), fails_(fails) {}
    UNUSED_SLOT(clone)
    UNUSED_SLOT(compare)
    UNUSED_SLOT(compareEndpoints)
    UNUSED_SLOT(expandToEnclosingUnit)
    UNUSED_SLOT(findAttribute)
    UNUSED_SLOT(findText)
    UNUSED_SLOT(getAttributeValue)
    UNUSED_SLOT(getBoundingRectangles)
    UNUSED_SLOT(getEnclosingElement)
    HRESULT STDMETHODCALLTYPE GetText(int maxLength, BSTR* text) override {
        if (fails_ || maxLength != -1) return E_FAIL;
        *text = SysAllocStringLen(text_.data(), static_cast<UINT>(text_.size()));
        return S_OK;
    }

private:
    std::wstring text_;
    bool fails_;
};

class FakeRanges final : public Counted<uia::TextRangeArray> {
public:
    explicit FakeRanges(const Tree& tree) : tree_(tree) {}
    HRESULT STDMETHODCALLTYPE get_Length(int* length) override {
        *length = static_cast<int>(tree_.selection.size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetElement(int index, uia::TextRange** range) override {
        *range =
            new FakeRange(tree_.selection.at(static_cast<std::size_t>(index)), index == tree_.failingRange);
        return S_OK;
    }

private:
    const Tree& tree_;
};

class FakeTextPattern final : public Counted<uia::TextPattern> {
public:
    explicit FakeTextPattern(const Tree& tree) : tree_(tree) {}
    UNUSED_SLOT(rangeFromPoint)
    UNUSED_SLOT(rangeFromChild)
    HRESULT STDMETHODCALLTYPE GetSelection(uia::TextRangeArray** ranges) override {
        *ranges = new FakeRanges(tree_);
        return S_OK;
    }

private:
    const Tree& tree_;
};

class FakeElement final : public Counted<uia::Element> {
public:
    explicit FakeElement(const Tree& tree) : tree_(tree) {}
    UNUSED_SLOT(setFocus)
    UNUSED_SLOT(getRuntimeId)
    UNUSED_SLOT(findFirst)
    UNUSED_SLOT(findAll)
    UNUSED_SLOT(findFirstBuildCache)
    UNUSED_SLOT(findAllBuildCache)
    UNUSED_SLOT(buildUpdatedCache)
    UNUSED_SLOT(getCurrentPropertyValueEx)
    UNUSED_SLOT(getCachedPropertyValue)
    UNUSED_SLOT(getCachedPropertyValueEx)
    HRESULT STDMETHODCALLTYPE GetCurrentPropertyValue(int id, VARIANT* value) override {
        if (id != uia::kIsPasswordPropertyId || !tree_.passwordType) return E_FAIL;
        VariantInit(value);
        value->vt = *tree_.passwordType;
        if (value->vt == VT_BOOL) value->boolVal = tree_.password ? VARIANT_TRUE : VARIANT_FALSE;
        if (value->vt == VT_BSTR) value->bstrVal = SysAllocString(L"true");
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetCurrentPatternAs(int id, REFIID iid, void** pattern) override {
        *pattern = nullptr;
        if (id != uia::kTextPatternId || !IsEqualIID(iid, uia::kIidTextPattern)) return E_INVALIDARG;
        if (tree_.textPattern) *pattern = static_cast<uia::TextPattern*>(new FakeTextPattern(tree_));
        return S_OK;  // the system answers success and no pattern when the element has none
    }

private:
    const Tree& tree_;
};

class FakeAutomation final : public Counted<uia::Automation> {
public:
    explicit FakeAutomation(const Tree& tree) : tree_(tree) {}
    UNUSED_SLOT(compareElements)
    UNUSED_SLOT(compareRuntimeIds)
    UNUSED_SLOT(getRootElement)
    UNUSED_SLOT(elementFromHandle)
    UNUSED_SLOT(elementFromPoint)
    HRESULT STDMETHODCALLTYPE GetFocusedElement(uia::Element** element) override {
        *element = nullptr;
        if (tree_.focusFails) return E_FAIL;
        if (!tree_.noFocus) *element = new FakeElement(tree_);
        return S_OK;
    }

private:
    const Tree& tree_;
};

class UiAutomationTest : public ::testing::Test {
protected:
    ~UiAutomationTest() override { EXPECT_EQ(live, 0) << "a reference was never given back"; }

    UiAutomation client() {
        return UiAutomation([this]() -> void* {
            ++made_;
            return static_cast<uia::Automation*>(new FakeAutomation(tree_));
        });
    }

    Tree tree_;
    int made_ = 0;
};

TEST_F(UiAutomationTest, OnlyABooleanTrueIsPassword) {
    struct Case {
        const char* name;
        std::optional<VARTYPE> type;
        bool value;
        bool focusFails;
        bool noFocus;
        bool expected;
    };
    const Case cases[] = {
        {"boolean true", VT_BOOL, true, false, false, true},
        {"boolean false", VT_BOOL, false, false, false, false},
        {"not supported (empty)", VT_EMPTY, false, false, false, false},
        {"a text", VT_BSTR, false, false, false, false},
        {"property read fails", std::nullopt, false, false, false, false},
        {"no focused element", VT_BOOL, true, false, true, false},
        {"focus read fails", VT_BOOL, true, true, false, false},
    };
    for (const Case& c : cases) {
        tree_ = Tree{};
        tree_.passwordType = c.type;
        tree_.password = c.value;
        tree_.focusFails = c.focusFails;
        tree_.noFocus = c.noFocus;
        {
            UiAutomation uia = client();
            EXPECT_EQ(uia.focusedIsPassword(), c.expected) << c.name;
        }
        EXPECT_EQ(live, 0) << c.name;
    }
}

TEST_F(UiAutomationTest, TheSelectionJoinsEveryRangeInOrder) {
    tree_.selection = {L"при", L"", L"вет 😀"};
    UiAutomation uia = client();
    EXPECT_EQ(uia.focusedSelection(), u"привет 😀");
    tree_.selection = {};
    EXPECT_EQ(uia.focusedSelection(), u"");
}

TEST_F(UiAutomationTest, AnyFailingStepGivesNoSelection) {
    tree_.selection = {L"ab", L"cd"};
    {
        UiAutomation uia = client();
        tree_.failingRange = 1;
        EXPECT_EQ(uia.focusedSelection(), u"") << "half a selection is no selection";
        tree_.failingRange = -1;
        tree_.textPattern = false;
        EXPECT_EQ(uia.focusedSelection(), u"") << "an element without text";
        tree_.textPattern = true;
        tree_.noFocus = true;
        EXPECT_EQ(uia.focusedSelection(), u"");
        tree_.noFocus = false;
        tree_.focusFails = true;
        EXPECT_EQ(uia.focusedSelection(), u"");
    }
}

TEST_F(UiAutomationTest, TheClientIsMadeOnceAndAFailedCreationIsNotRetried) {
    tree_.selection = {L"x"};
    UiAutomation uia = client();
    EXPECT_EQ(made_, 0) << "nothing is made before it is needed";
    uia.focusedSelection();
    uia.focusedIsPassword();
    EXPECT_EQ(made_, 1);

    int attempts = 0;
    UiAutomation none([&]() -> void* {
        ++attempts;
        return nullptr;
    });
    EXPECT_EQ(none.focusedSelection(), u"");
    EXPECT_FALSE(none.focusedIsPassword());
    EXPECT_FALSE(none.available());
    EXPECT_EQ(attempts, 1);
}

}  // namespace
}  // namespace vantor::win32
