/*
 * Runs SystemSpellBackend on a manually advanced clock, so time-outs and reported durations can be
 * checked to the millisecond. A query passes through backend, service and messenger link to a
 * plug-in on the host side, and a small coroutine stores the answer where the test can see it. The
 * fixture's tests use a fake plug-in with set delays, answers and errors; the other two run with
 * no plug-in and with the real Tessel.
 */
#include "app_spell_kit/system_spell_backend.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/debug_print.h"
#include "runtime/manual_loop.h"
#include "runtime/spawn.h"
#include "tessel/tessel.h"
#include "test_support/fake_spell_plugin.h"

namespace vantor {
namespace {

using Answer = std::optional<SpellQueryResult>;
using ::testing::Contains;
using ::testing::ElementsAre;

// There are two levels of optional: out stays empty until the query ends, then holds the backend's
// answer, which is itself nullopt when there is none. Word and language are taken by value so that
// they live in the coroutine frame across the co_await; out must outlive the task.
runtime::Task<void> queryInto(SystemSpellBackend* backend, std::u16string word, std::string language,
                              std::optional<Answer>* out) {
    *out = co_await backend->query(std::move(word), std::move(language));
}

class SystemSpellBackendTest : public ::testing::Test {
protected:
    std::optional<Answer> start(std::u16string word, std::string language, std::optional<Answer>* out) {
        runtime::spawn(loop, queryInto(&backend, std::move(word), std::move(language), out));
        return std::nullopt;
    }
    // Starts a query, then moves the clock by advanceMs. If the query has not ended by then,
    // value() throws and the test fails.
    Answer query(std::u16string word, std::string language, std::int64_t advanceMs = 0) {
        std::optional<Answer> out;
        start(std::move(word), std::move(language), &out);
        loop.advance(advanceMs);
        return out.value();
    }

    // The order matters: members are constructed from top to bottom, the link from the loop, the
    // service from the link and the backend from the service, and destroyed in reverse.
    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link{loop};
    testing::FakeSpellPlugin plugin{link.host()};
    AppSpellCheckService service{link.app()};
    SystemSpellBackend backend{service};
    runtime::DebugPrintCapture traces;
};

TEST_F(SystemSpellBackendTest, AnswersMisspeltWithSuggestionsOrSpeltRight) {
    plugin.misspelt = {u"teh"};
    plugin.suggestions[u"teh"] = {"the", "tech"};
    EXPECT_EQ(query(u"teh", "en"), (SpellQueryResult{true, {u"the", u"tech"}}));
    // Spelt right is an answer of its own, false with no suggestions; nullopt means that no answer
    // was obtained.
    EXPECT_EQ(query(u"the", "en"), (SpellQueryResult{false, {}}));
    EXPECT_EQ(query(u"", "en"), std::nullopt);
    EXPECT_EQ(plugin.callsOf("check"), 2u);  // nothing was asked for the empty word
}

TEST_F(SystemSpellBackendTest, ASlowCheckerIsGivenUpAfter400MsButFinishesForTheNextAsk) {
    plugin.delayMs = 600;
    plugin.misspelt = {u"привте"};
    std::optional<Answer> out;
    start(u"привте", "ru", &out);
    // Stepping 399 ms and then 1 ms places the limit at exactly 400.
    loop.advance(399);
    EXPECT_FALSE(out);
    loop.advance(1);
    ASSERT_TRUE(out);
    EXPECT_EQ(*out, std::nullopt);
    EXPECT_THAT(traces.lines(), ElementsAre("[Spell] timeout 400 ms (ru)"));

    loop.advance(200);  // the queued check completes on its own
    // The result alone would not prove reuse, as a fresh check would find the same word misspelt;
    // the call count below does.
    plugin.delayMs = 0;
    EXPECT_EQ(query(u"привте", "ru"), (SpellQueryResult{true, {}}));
    EXPECT_EQ(plugin.callsOf("check"), 1u);  // served by the check that outlived the time-out
}

TEST_F(SystemSpellBackendTest, AFailingCheckerGivesNoAnswer) {
    plugin.failWithPlatformError = true;
    EXPECT_EQ(query(u"teh", "en"), std::nullopt);
}

TEST_F(SystemSpellBackendTest, WarmUpChecksASampleWordPerLanguage) {
    plugin.delayMs = 30;
    runtime::spawn(loop, backend.warmUp({"ru", "en", "de"}));
    loop.advance(1000);
    std::vector<std::string> checked;
    for (const auto& c : plugin.calls)
        if (c.method == "check") checked.push_back(c.text);
    EXPECT_THAT(checked, ElementsAre("привте", "becuase", "wrod"));
    // Each language reports 30 ms rather than 30, 60 and 90, so the time is taken per language and
    // not from the start of the warm-up.
    EXPECT_THAT(traces.lines(), ElementsAre("[Spell] warm-up ru: ok 30 ms", "[Spell] warm-up en: ok 30 ms",
                                            "[Spell] warm-up de: ok 30 ms"));
}

// Stands outside the fixture because that one puts a fake plug-in on the link.
TEST(SystemSpellBackendWarmUp, WithoutAPluginEveryLanguageIsUnavailable) {
    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link{loop};
    AppSpellCheckService service{link.app()};
    SystemSpellBackend backend{service};
    runtime::DebugPrintCapture traces;
    runtime::spawn(loop, backend.warmUp({"ru"}));
    loop.advance(100);
    EXPECT_THAT(traces.lines(), Contains("[Spell] warm-up ru: unavailable 0 ms"));
}

// The whole road: backend, service, channel and the plug-in with the real Nuspell.
TEST(SystemSpellBackendWithTessel, FindsAndCorrectsRealMisspellings) {
    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link{loop};
    Tessel tessel(link.host());
    AppSpellCheckService service{link.app()};
    SystemSpellBackend backend{service};
    // The last case asks for an English word with "ru" and expects it to pass as spelt right.
    const struct {
        std::u16string word;
        std::string language;
        bool misspelled;
        std::u16string expected;
    } cases[] = {
        {u"привте", "ru", true, u"привет"},
        {u"recieve", "en", true, u"receive"},
        {u"привет", "ru", false, u""},
        {u"hello", "ru", false, u""},
    };
    for (const auto& c : cases) {
        std::optional<Answer> out;
        runtime::spawn(loop, queryInto(&backend, c.word, c.language, &out));
        loop.runUntilIdle();
        // Checks both levels, that the query ended and that it gave an answer, before the lines
        // below dereference them.
        ASSERT_TRUE(out && *out) << c.language;
        EXPECT_EQ((*out)->misspelled, c.misspelled);
        if (c.misspelled) {
            // A real dictionary may offer further suggestions in its own order, so only the
            // presence of the expected word is required.
            EXPECT_THAT((*out)->suggestions, Contains(c.expected));
        }
    }
}

}  // namespace
}  // namespace vantor
