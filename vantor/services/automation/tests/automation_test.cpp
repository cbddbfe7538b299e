// The automation client against a real host-side method channel whose answers each test
// chooses, and end to end against the simulated desktop.

#include "vantor/services/automation/automation.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/sim/tests/sim_harness.h"
#include "keyboard_layout_kit/builtin_layouts.h"
#include "runtime/debug_print.h"
#include "runtime/manual_loop.h"
#include "runtime/messenger.h"
#include "runtime/method_channel.h"
#include "runtime/spawn.h"
#include "runtime/utf.h"

namespace vantor {
namespace {

using runtime::Task;
using runtime::Value;

// How the fake host treats a call: it returns the prepared reply, throws one of two errors from
// its handler, or has no handler at all. In the last case nothing is added to `calls`, since the
// handler does the recording.
enum class HostMode { answers, errors, notImplemented, missing };

// The client the running test drives; the cases below are tables of plain functions.
Automation* gClient = nullptr;
// Dereferences without a check, so call it only while a test has set gClient. The table lambdas go
// through it when they run, not when the table is built, and so need no captures.
Automation& client() {
    return *gClient;
}

// A host whose "vantor/automation" answers every call with `reply`, or fails as `mode` says.
class FakeHost {
public:
    explicit FakeHost(runtime::Messenger& messenger)
        : channel_(messenger, std::string(contracts::automation::kChannel)) {
        // Installed here so that a test which never calls setMode still gets replies.
        serve();
    }

    void serve() {
        // The handler keeps a bare `this`, so the host must outlive whatever can still deliver
        // calls to it.
        channel_.setMethodCallHandler([this](runtime::MethodCall call) { return handle(std::move(call)); });
    }
    // The modes other than missing install the handler again, because an earlier switch to missing
    // took it away.
    void setMode(HostMode mode) {
        mode_ = mode;
        if (mode == HostMode::missing)
            channel_.setMethodCallHandler({});
        else
            serve();
    }

    // Read when a call is handled, so changing it between two runs changes the next answer.
    Value reply;
    std::vector<runtime::MethodCall> calls;

private:
    Task<Value> handle(runtime::MethodCall call) {
        // Recorded before the mode is looked at, so refused calls are counted too.
        calls.push_back(call);
        if (mode_ == HostMode::errors) throw runtime::PlatformError("denied", "the system refused");
        if (mode_ == HostMode::notImplemented)
            throw runtime::NotImplementedError(std::string(contracts::automation::kChannel), call.method);
        co_return reply;
    }

    runtime::MethodChannel channel_;
    HostMode mode_ = HostMode::answers;
};

// Joins the client and the fake host through one link on a manually run loop. A test sets the
// host's reply or mode, hands an operation to run() and compares the text that comes back.
class AutomationTest : public ::testing::Test {
protected:
    // This body runs after the members are built, and the destructor's body before they go, so
    // gClient points to a live client throughout each test.
    AutomationTest() { gClient = &automation; }
    ~AutomationTest() override { gClient = nullptr; }

    // Runs a task to its end; "threw" when an error reached the caller.
    std::string run(std::function<Task<std::string>()> operation) {
        // Shared with the coroutine, which may still be suspended when run() returns. The text is
        // then "pending", so an operation that never finishes fails its comparison.
        auto result = std::make_shared<std::string>("pending");
        runtime::spawn(loop, drive(std::move(operation), result));
        loop.runUntilIdle();
        return *result;
    }

    // Takes its parameters by value because a coroutine keeps them in its frame: the callable, and
    // with it the captures of a lambda that is itself a coroutine, lives until the awaited task
    // has ended.
    static Task<void> drive(std::function<Task<std::string>()> operation,
                            std::shared_ptr<std::string> result) {
        // The operation is started inside the try as well, so an error thrown before a task exists
        // also gives "threw".
        try {
            Task<std::string> task = operation();
            *result = co_await std::move(task);
        } catch (const std::exception&) {
            *result = "threw";
        }
    }

    // The order matters: the link needs the loop, and the host and the client need the link.
    // Destruction goes the other way round.
    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link{loop};
    FakeHost host{link.host()};
    Automation automation{link.app()};
};

// Renderings of each result type, so one table covers every operation.
template <class T>
std::string show(const std::optional<T>& value) {
    // Tells presence only, so an optional holding false reads "present"; that keeps a "no" apart
    // from a failed check.
    return value ? "present" : "absent";
}
std::string show(bool value) {
    return value ? "true" : "false";
}
// Shows just the length: an empty list is "[0]".
template <class T>
std::string show(const std::vector<T>& list) {
    return "[" + std::to_string(list.size()) + "]";
}

// Takes the task over and awaits it, so operations with different result types all become
// Task<std::string> and fit one table. An error passes through to drive().
template <class T>
Task<std::string> renderTask(Task<T> task) {
    T value = co_await std::move(task);
    co_return show(value);
}
// A separate overload because the template above would have to declare a variable of type void.
Task<std::string> renderTask(Task<void> task) {
    co_await std::move(task);
    co_return "done";
}
// Named apart from show(): a std::int64_t handed to show() would convert to bool, and a count of 5
// would read "true".
std::string showInt(std::int64_t n) {
    return std::to_string(n);
}
Task<std::string> renderCount() {
    Task<std::int64_t> task = client().clipboardChangeCount();
    const std::int64_t n = co_await std::move(task);
    co_return showInt(n);
}

// One row of the table behind the failure and null-reply tests. For a swallowing operation the
// name must match the one in its debug line; it need not be the host's method name.
struct Operation {
    const char* name;
    std::function<Task<std::string>()> run;
    bool swallows;          // failures become a neutral value and a debug line
    // Null is a completed call, not a failure, so this can differ from onFailure:
    // isPasswordFieldFocused gives "present" here and "absent" there.
    const char* onNull;     // result when the host answers null
    const char* onFailure;  // neutral result of a swallowed failure
};

// The arguments must make the operation really call the host: typeText(u"") or backspace(0) would
// send nothing and answer "done" even when the host fails. Rows that do not swallow leave
// onFailure empty, since the tests expect "threw" for them.
std::vector<Operation> operations() {
    return {
        {"typeText", [] { return renderTask(client().typeText(u"x")); }, false, "done", ""},
        {"backspace", [] { return renderTask(client().backspace(2)); }, false, "done", ""},
        {"copy", [] { return renderTask(client().copy()); }, false, "done", ""},
        {"saveClipboard", [] { return renderTask(client().saveClipboard()); }, false, "done", ""},
        {"restoreClipboard", [] { return renderTask(client().restoreClipboard()); }, false, "done", ""},
        {"readClipboardText", [] { return renderTask(client().readClipboardText()); }, false, "absent", ""},
        {"clipboardChangeCount", [] { return renderCount(); }, false, "0", ""},
        {"setHoldWordEnd", [] { return renderTask(client().setHoldWordEnd(true)); }, false, "done", ""},
        {"extendHold", [] { return renderTask(client().extendHold(1)); }, false, "done", ""},
        {"releaseHeldKey", [] { return renderTask(client().releaseHeldKey(1)); }, false, "done", ""},
        {"setTypingCapture", [] { return renderTask(client().setTypingCapture(true)); }, false, "done", ""},
        {"runningLayoutSwitchers", [] { return renderTask(client().runningLayoutSwitchers()); }, false, "[0]",
         ""},
        {"setKeySounds", [] { return renderTask(client().setKeySounds(true)); }, false, "done", ""},
        {"playKeySound", [] { return renderTask(client().playKeySound("click")); }, false, "done", ""},
        {"listKeyboardLayouts", [] { return renderTask(client().listKeyboardLayouts()); }, false, "[0]", ""},
        {"systemKeyboardLayouts", [] { return renderTask(client().systemKeyboardLayouts()); }, false, "[0]",
         ""},
        {"setLogDirectory", [] { return renderTask(client().setLogDirectory("/tmp")); }, false, "done", ""},
        {"setCapsLock", [] { return renderTask(client().setCapsLock()); }, true, "false", "false"},
        // A failed check is absent, never "no".
        {"isPasswordFieldFocused", [] { return renderTask(client().isPasswordFieldFocused()); }, true,
         "present", "absent"},
        {"uiaSelectedText", [] { return renderTask(client().uiaSelectedText()); }, true, "absent", "absent"},
        {"foregroundWindowInfo", [] { return renderTask(client().foregroundWindowInfo()); }, true, "absent",
         "absent"},
        {"runningApps", [] { return renderTask(client().runningApps()); }, true, "[0]", "[0]"},
        {"rememberForegroundWindow", [] { return renderTask(client().rememberForegroundWindow()); }, true,
         "done", "done"},
        {"restoreForegroundWindow", [] { return renderTask(client().restoreForegroundWindow()); }, true,
         "false", "false"},
        {"prepareTrayMenu", [] { return renderTask(client().prepareTrayMenu()); }, true, "false", "false"},
        {"releaseTrayMenu", [] { return renderTask(client().releaseTrayMenu()); }, true, "done", "done"},
    };
}

// An error reply, an unknown method and an absent handler must all look alike to the caller, so
// each row runs under all three.
TEST_F(AutomationTest, FailuresReachTheCallerOrBecomeNeutralWithADebugLine) {
    for (const HostMode mode : {HostMode::errors, HostMode::notImplemented, HostMode::missing}) {
        host.setMode(mode);
        for (const Operation& op : operations()) {
            // A new capture for each row, so the lines counted below come from this operation
            // alone.
            runtime::DebugPrintCapture capture;
            const std::string result = run(op.run);
            const auto lines = capture.lines();
            if (op.swallows) {
                EXPECT_EQ(result, op.onFailure) << op.name << " mode " << static_cast<int>(mode);
                // Asserted rather than expected, because the next check reads lines[0].
                ASSERT_EQ(lines.size(), 1u) << op.name;
                // rfind with start position 0 can match only at the beginning, so this tests a
                // prefix; the text after "failed: " may differ between modes.
                EXPECT_EQ(lines[0].rfind(std::string("[Automation] ") + op.name + " failed: ", 0), 0u)
                    << lines[0];
            } else {
                EXPECT_EQ(result, "threw") << op.name << " mode " << static_cast<int>(mode);
                // An error that reaches the caller must not be printed as well.
                EXPECT_TRUE(lines.empty()) << op.name;
            }
        }
    }
}

TEST_F(AutomationTest, WithoutAHostEveryCallFailsLikeAMissingOne) {
    host.setMode(HostMode::missing);
    for (const Operation& op : operations()) {
        runtime::DebugPrintCapture capture;
        EXPECT_EQ(run(op.run), op.swallows ? op.onFailure : "threw") << op.name;
    }
}

TEST_F(AutomationTest, NullRepliesGiveNeutralValues) {
    host.reply = Value();
    for (const Operation& op : operations()) {
        runtime::DebugPrintCapture capture;
        EXPECT_EQ(run(op.run), op.onNull) << op.name;
        // Swallowing operations stay silent too, since a null reply is not a failure.
        EXPECT_TRUE(capture.lines().empty()) << op.name;
    }
}

// Compares the whole argument value, so an extra or absent key fails. Some expectations do not
// follow from the call: setCapsLock() sends enabled=false without being given it, and
// systemKeyboardLayouts() goes out as "systemLayouts" with a null argument.
TEST_F(AutomationTest, EachOperationSendsItsMethodAndArguments) {
    struct Case {
        std::function<Task<std::string>()> run;
        const char* method;
        Value args;
    };
    const Case cases[] = {
        {[] { return renderTask(client().typeText(u"привет ")); }, "typeText",
         Value(Value::Map{{"text", Value("привет ")}})},
        {[] { return renderTask(client().backspace(7)); }, "backspace",
         Value(Value::Map{{"count", Value(std::int64_t{7})}})},
        {[] { return renderTask(client().extendHold(3)); }, "extendHold",
         Value(Value::Map{{"id", Value(std::int64_t{3})}})},
        {[] { return renderTask(client().releaseHeldKey(3)); }, "releaseHeldKey",
         Value(Value::Map{{"id", Value(std::int64_t{3})}})},
        {[] { return renderTask(client().setTypingCapture(false)); }, "setTypingCapture",
         Value(Value::Map{{"enabled", Value(false)}})},
        {[] { return renderTask(client().setCapsLock()); }, "setCapsLock",
         Value(Value::Map{{"enabled", Value(false)}})},
        {[] { return renderTask(client().setKeySounds(false)); }, "setKeySounds",
         Value(Value::Map{{"enabled", Value(false)}})},
        {[] {
             // Samples travel as a nested map from name to bytes; the case before shows that the
             // key is left out when none are given.
             return renderTask(client().setKeySounds(true, Automation::Samples{{"ru", {1, 2}}}));
         },
         "setKeySounds",
         Value(Value::Map{{"enabled", Value(true)},
                          {"samples", Value(Value::Map{{"ru", Value(Value::Bytes{1, 2})}})}})},
        {[] { return renderTask(client().systemKeyboardLayouts()); }, "systemLayouts", Value()},
    };
    for (const Case& c : cases) {
        // Without this the second case would find two recorded calls.
        host.calls.clear();
        run(c.run);
        // Exactly one call also rules out a silent retry.
        ASSERT_EQ(host.calls.size(), 1u) << c.method;
        EXPECT_EQ(host.calls[0].method, c.method);
        EXPECT_EQ(host.calls[0].arguments, c.args) << c.method;
    }
}

// "absent" is also what a null reply would give, so the results alone prove little; the empty call
// list at the end shows that the host was not asked.
TEST_F(AutomationTest, EmptyEditsAndLocalAnswersSendNothing) {
    EXPECT_EQ(run([] { return renderTask(client().typeText(u"")); }), "done");
    EXPECT_EQ(run([] { return renderTask(client().backspace(0)); }), "done");
    // A negative count is handled like zero.
    EXPECT_EQ(run([] { return renderTask(client().backspace(-3)); }), "done");
    EXPECT_EQ(run([] { return renderTask(client().focusedText()); }), "absent");
    EXPECT_EQ(run([] { return renderTask(client().focusedDomClasses()); }), "absent");
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(AutomationTest, UiaSelectedTextTreatsEmptyAsAbsent) {
    for (const auto& [reply, expected] :
         {std::pair{Value(""), "absent"}, std::pair{Value("sel"), "present"}}) {
        host.reply = reply;
        EXPECT_EQ(run([] { return renderTask(client().uiaSelectedText()); }), expected);
    }
}

// A value counts only if its type fits: elevated sent as the integer 1 stays false, and an id of 5
// is passed over for exe. A string id wins over exe, and without a name the identity is repeated,
// extension included, so exe "code.exe" alone fills both fields.
TEST(AutomationReading, ForegroundWindowInfo) {
    struct Case {
        Value::Map map;
        // The rows leave out `terminal`, which is compared as well, so these maps must also read
        // as false for it.
        ForegroundWindowInfo info;
    };
    // In the rights rows 12288 is 0x3000 and 8192 is 0x2000. An absent own level or a level of -1
    // prints "?", while 0 prints "0x0". When integrity is not a number the rights stay empty, even
    // with uiAccess set.
    const Case cases[] = {
        {{{"exe", Value("code.exe")}}, {u"", false, u"code.exe", u"code.exe", u""}},
        {{{"id", Value("code.exe")}, {"exe", Value("other.exe")}, {"name", Value("Code")}},
         {u"", false, u"code.exe", u"Code", u""}},
        {{{"id", Value(std::int32_t{5})}, {"exe", Value("x.exe")}}, {u"", false, u"x.exe", u"x.exe", u""}},
        {{}, {u"", false, u"", u"", u""}},
        {{{"className", Value("Edit")}, {"elevated", Value(true)}}, {u"Edit", true, u"", u"", u""}},
        {{{"elevated", Value(std::int32_t{1})}, {"className", Value(std::int32_t{1})}},
         {u"", false, u"", u"", u""}},
        {{{"integrity", Value(std::int32_t{12288})},
          {"ownIntegrity", Value(std::int32_t{8192})},
          {"uiAccess", Value(true)}},
         {u"", false, u"", u"", u"il=0x3000 own=0x2000 uiAccess"}},
        {{{"integrity", Value(std::int32_t{12288})}}, {u"", false, u"", u"", u"il=0x3000 own=?"}},
        {{{"integrity", Value(std::int64_t{-1})}, {"ownIntegrity", Value(std::int32_t{0})}},
         {u"", false, u"", u"", u"il=? own=0x0"}},
        {{{"integrity", Value("12288")}, {"uiAccess", Value(true)}}, {u"", false, u"", u"", u""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Automation::readForegroundWindowInfo(c.map), c.info) << runtime::utf16ToUtf8(c.info.rights);
}

TEST(AutomationReading, RunningAppsAndInstalledLayouts) {
    // The ids are not in alphabetical order, so a reader that sorted them would fail.
    const Value::List list = {
        Value(Value::Map{{"id", Value("b.exe")}, {"name", Value("B")}}),
        Value("not a map"),
        Value(Value::Map{{"id", Value("")}, {"name", Value("Empty")}}),
        Value(Value::Map{{"name", Value("No id")}}),
        Value(Value::Map{{"id", Value("a.exe")}, {"name", Value(std::int32_t{3})}}),
    };
    // Entries that are not maps or have no id or an empty one are dropped; a name that is not a
    // string is replaced by the id.
    EXPECT_EQ(Automation::readRunningApps(list),
              (std::vector<AppEntry>{{u"b.exe", u"B"}, {u"a.exe", u"a.exe"}}));
    // Installed layouts differ in one point: an entry with an empty id is kept.
    EXPECT_EQ(Automation::readInstalledLayouts(list),
              (std::vector<AppEntry>{{u"b.exe", u"B"}, {u"", u"Empty"}, {u"a.exe", u"a.exe"}}));
}

TEST_F(AutomationTest, SystemLayoutsBecomeLayoutRecordsAndANonMapIsAnError) {
    const LayoutRef en = BuiltinLayouts::byId("en");
    const LayoutRef ru = BuiltinLayouts::byId("ru");
    // Builds a layout record as the host sends it, from a built-in layout so that the result can
    // be compared with its source.
    auto entry = [](std::int32_t langId, const KeyboardLayout& l) {
        return Value(Value::Map{{"langId", Value(langId)},
                                {"chars", Value(runtime::utf16ToUtf8(l.chars))},
                                {"shiftChars", Value(runtime::utf16ToUtf8(l.shiftChars))}});
    };
    const LayoutRef el = BuiltinLayouts::byId("el-mac");
    // Copies the map within the same statement, while the temporary entry that owns it still
    // exists.
    Value::Map greek = *entry(0x0408, *el).asMap();
    greek.emplace("deadKeys", Value(Value::List{Value(Value::Map{{"position", Value(std::int32_t{35})},
                                                                 {"shift", Value(false)},
                                                                 {"bases", Value("ο")},
                                                                 {"composed", Value("ό")}})}));
    host.reply = Value(Value::List{entry(0x0419, *ru), entry(0x0409, *en), Value(std::move(greek))});
    std::vector<LayoutRef> layouts;
    // run() returns only text, so the list leaves through a captured local. If the call failed, it
    // would stay empty and the size check below would stop the test.
    run([&]() -> Task<std::string> {
        Task<std::vector<LayoutRef>> task = client().systemKeyboardLayouts();
        layouts = co_await std::move(task);
        co_return "";
    });
    ASSERT_EQ(layouts.size(), 3u);
    // The id comes from langId written as four hexadecimal digits: 0x0419 gives "win-0419".
    EXPECT_EQ(layouts[0]->id, "win-0419");
    EXPECT_EQ(layouts[0]->chars, ru->chars);
    EXPECT_EQ(layouts[1]->id, "win-0409");
    EXPECT_EQ(layouts[2]->deadKeys, (std::vector<DeadKey>{{35, false, u"ο", u"ό"}}));

    // One bad entry beside a good one fails the whole call, whereas the two list readers tested
    // above skip it.
    host.reply = Value(Value::List{entry(0x0409, *en), Value(std::int32_t{1})});
    EXPECT_EQ(run([] { return renderTask(client().systemKeyboardLayouts()); }), "threw");
}

TEST(AutomationEndToEnd, LayoutsAndForegroundFromTheSimulatedDesktop) {
    testing::SimHarness sim;
    Automation automation(sim.link.app());
    // There is no fixture here, so the pointer that client() uses is set by hand.
    gClient = &automation;
    sim.desktop.selectLayout("ru");
    std::vector<LayoutRef> layouts;
    std::optional<ForegroundWindowInfo> info;
    // The closure has a name because the coroutine reaches its captures through it, so it must
    // live until the loop has finished the task.
    auto ask = [&]() -> Task<void> {
        Task<std::vector<LayoutRef>> system = client().systemKeyboardLayouts();
        layouts = co_await std::move(system);
        Task<std::optional<ForegroundWindowInfo>> foreground = client().foregroundWindowInfo();
        info = co_await std::move(foreground);
    };
    runtime::spawn(sim.loop, ask());
    sim.loop.runUntilIdle();
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(layouts[0]->id, "win-0419") << "the foreground window's layout comes first";
    EXPECT_EQ(layouts[0]->chars, BuiltinLayouts::byId("ru")->chars);
    EXPECT_EQ(layouts[1]->id, "win-0409");
    ASSERT_TRUE(info.has_value());
    // The id keeps the extension, the name loses it.
    EXPECT_EQ(info->id, u"notepad.exe");
    EXPECT_EQ(info->name, u"notepad");
    EXPECT_EQ(info->rights, u"il=0x2000 own=0x2000");
    gClient = nullptr;
}

// "ghbdtn " is "привет " struck on the same keys in the Latin layout. The edit erases its 7
// characters, six letters and a space, and types the Russian word while the user goes on typing.
TEST(AutomationEndToEnd, RetypesAWordOnTheSimulatedDesktop) {
    // Declared before the harness, so that the harness's own debug lines are checked too.
    runtime::DebugPrintCapture capture;
    testing::SimHarness sim;
    Automation automation(sim.link.app());
    gClient = &automation;
    sim.desktop.typeKeys(u"ghbdtn ", 80);
    auto edit = []() -> Task<void> {
        // Capture has to be on before the erasing starts, and is released only after the retyping;
        // each step is awaited to keep that order.
        Task<void> capture = client().setTypingCapture(true);
        co_await std::move(capture);
        Task<void> erase = client().backspace(7);
        co_await std::move(erase);
        Task<void> retype = client().typeText(u"привет ");
        co_await std::move(retype);
        Task<void> release = client().setTypingCapture(false);
        co_await std::move(release);
    };
    runtime::spawn(sim.loop, edit());
    sim.loop.runUntilIdle();          // the capture is on and the erasing has begun
    // These are the keys of "мир". They must land after the retyped word, neither erased by the
    // backspaces nor mixed into it.
    sim.desktop.typeKeys(u"vbh", 1);  // the user types on meanwhile
    sim.loop.advance(100);
    // The seven backspaces are recorded as one edit with a count, and the user's own keys do not
    // appear among the edits.
    const std::vector<SimEdit> edits = {{SimEdit::Kind::backspace, u"", 7},
                                        {SimEdit::Kind::typeText, u"привет ", 0}};
    EXPECT_EQ(sim.desktop.edits(), edits);
    EXPECT_EQ(sim.desktop.fieldText(), u"привет мир");
    // Neither the struck keys nor the resulting words may show up in debug output.
    for (const std::string& line : capture.lines()) {
        for (const char* typed : {"ghbdtn", "привет", "vbh", "мир"})
            EXPECT_EQ(line.find(typed), std::string::npos) << "typed text in a debug line";
    }
    gClient = nullptr;
}

}  // namespace
}  // namespace vantor
