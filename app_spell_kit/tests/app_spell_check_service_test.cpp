#include "app_spell_kit/app_spell_check_service.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "runtime/debug_print.h"
#include "runtime/manual_loop.h"
#include "runtime/spawn.h"
#include "test_support/fake_spell_plugin.h"

namespace vantor {
namespace {

using CheckResult = AppSpellCheckService::CheckResult;
using runtime::u16;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

runtime::Task<void> awaitInto(SharedResult<CheckResult> pending, std::optional<CheckResult>* out) {
    *out = co_await pending;
}

runtime::Task<void> suggestInto(AppSpellCheckService* service, std::string language, std::u16string text,
                                SpellRange range, std::optional<std::vector<std::u16string>>* out) {
    *out = co_await service->suggestionsFor(std::move(language), std::move(text), range);
}

runtime::Task<void> noteWhenDone(SharedResult<CheckResult> pending, std::vector<std::string>* done,
                                 std::string name) {
    co_await pending;
    done->push_back(std::move(name));
}

SpellSpan span(std::int64_t start, std::int64_t end) {
    return {start, end, {}};
}

class AppSpellCheckServiceTest : public ::testing::Test {
protected:
    // Requests a check and runs the loop until everything due now has happened.
    CheckResult check(const std::string& language, const std::u16string& text) {
        std::optional<CheckResult> out;
        runtime::spawn(loop, awaitInto(service.fetchSpellCheckSuggestions(language, text), &out));
        loop.runUntilIdle();
        return out.value();  // throws, failing the test, when the check has not finished
    }
    std::vector<std::u16string> suggest(const std::u16string& word, std::string language = "en") {
        std::optional<std::vector<std::u16string>> out;
        runtime::spawn(loop, suggestInto(&service, std::move(language), word,
                                         {0, static_cast<std::int64_t>(word.size())}, &out));
        loop.runUntilIdle();
        return out.value();
    }
    std::vector<std::string> checkedTexts() const {
        std::vector<std::string> texts;
        for (const auto& c : plugin.calls)
            if (c.method == "check") texts.push_back(c.text);
        return texts;
    }

    runtime::ManualLoop loop;
    runtime::LocalMessengerLink link{loop};
    testing::FakeSpellPlugin plugin{link.host()};
    AppSpellCheckService service{link.app()};
    runtime::DebugPrintCapture traces;
};

TEST_F(AppSpellCheckServiceTest, FindsMisspeltSpans) {
    plugin.misspelt = {u"helo", u"миир"};
    EXPECT_EQ(check("en", u"helo big миир"), CheckResult({span(0, 4), span(9, 13)}));
    EXPECT_EQ(check("en", u""), CheckResult(std::vector<SpellSpan>{}));
    EXPECT_THAT(checkedTexts(), ElementsAre("helo big миир"));  // the empty text never went out
}

TEST_F(AppSpellCheckServiceTest, ARepeatedRequestSharesOneCall) {
    plugin.delayMs = 50;
    plugin.misspelt = {u"helo"};
    auto first = service.fetchSpellCheckSuggestions("en", u"helo");
    auto second = service.fetchSpellCheckSuggestions("en", u"helo");
    EXPECT_TRUE(first.sameAs(second));
    auto otherLanguage = service.fetchSpellCheckSuggestions("ru", u"helo");
    EXPECT_FALSE(first.sameAs(otherLanguage));
    std::optional<CheckResult> a, b;
    runtime::spawn(loop, awaitInto(first, &a));
    runtime::spawn(loop, awaitInto(second, &b));
    loop.advance(200);
    EXPECT_EQ(a, b);
    EXPECT_EQ(*a, CheckResult({span(0, 4)}));
    EXPECT_EQ(plugin.callsOf("check"), 2u);  // "en" once, "ru" once
    // Once finished, the latest request is still answered from its result.
    EXPECT_EQ(check("ru", u"helo"), CheckResult({span(0, 4)}));
    EXPECT_EQ(plugin.callsOf("check"), 2u);
}

TEST_F(AppSpellCheckServiceTest, ChecksRunOneAtATimeInRequestOrder) {
    plugin.delayMs = 100;
    std::vector<std::string> finished;
    for (const char* text : {"one", "two", "three"}) {
        runtime::spawn(loop,
                       noteWhenDone(service.fetchSpellCheckSuggestions("en", u16(text)), &finished, text));
    }
    loop.advance(350);
    ASSERT_EQ(plugin.calls.size(), 3u);
    EXPECT_EQ(plugin.calls[0].atMs, 0);
    EXPECT_EQ(plugin.calls[1].atMs, 100);
    EXPECT_EQ(plugin.calls[2].atMs, 200);
    EXPECT_THAT(finished, ElementsAre("one", "two", "three"));
}

TEST_F(AppSpellCheckServiceTest, AFailedCheckDoesNotStopTheQueue) {
    plugin.failWithPlatformError = true;
    EXPECT_EQ(check("en", u"helo"), CheckResult(std::nullopt));
    plugin.failWithPlatformError = false;
    plugin.misspelt = {u"helo"};
    EXPECT_EQ(check("en", u"helo you"), CheckResult({span(0, 4)}));
    EXPECT_THAT(traces.lines(),
                ElementsAre("[AppSpellCheck] native PlatformException: spell_failed checker crashed"));
}

TEST_F(AppSpellCheckServiceTest, AMissingPluginMeansNoAnswer) {
    runtime::LocalMessengerLink bare(loop);
    AppSpellCheckService lonely(bare.app());
    std::optional<CheckResult> out;
    runtime::spawn(loop, awaitInto(lonely.fetchSpellCheckSuggestions("en", u"secretword"), &out));
    loop.runUntilIdle();
    EXPECT_EQ(out.value(), CheckResult(std::nullopt));
    ASSERT_EQ(traces.lines().size(), 1u);
    EXPECT_TRUE(traces.lines()[0].starts_with("[AppSpellCheck] native channel error: "));
    EXPECT_EQ(traces.lines()[0].find("secretword"), std::string::npos);  // typed text stays out of traces
}

TEST_F(AppSpellCheckServiceTest, ReplyElementsOutsideTheTextAreIgnored) {
    using runtime::Value;
    const struct {
        Value reply;
        CheckResult expected;
    } cases[] = {
        {Value(), std::vector<SpellSpan>{}},
        {Value("not a list"), std::vector<SpellSpan>{}},
        {Value(Value::List{
             Value(Value::Map{{"start", 2}, {"end", 2}}), Value(Value::Map{{"start", 1}, {"end", 9}}),
             Value(Value::Map{{"start", -1}, {"end", 2}}), Value(Value::Map{{"start", "0"}, {"end", 2}}),
             Value(5), Value(Value::Map{{"start", std::int64_t{0}}, {"end", 3.0}}),
             Value(Value::Map{{"start", 4}, {"end", 8}})}),
         std::vector<SpellSpan>{span(0, 3), span(4, 8)}},
    };
    int n = 0;
    for (const auto& c : cases) {
        plugin.checkReply = c.reply;
        // A different language each time so that no answer is shared.
        EXPECT_EQ(check("l" + std::to_string(n++), u"abc defg"), c.expected) << c.reply.shape();
    }
}

TEST_F(AppSpellCheckServiceTest, ShortTextsAreAlwaysCheckedWhole) {
    std::u16string text(255, u'a');
    check("en", text);
    text[100] = u'b';
    check("en", text);
    EXPECT_EQ(checkedTexts().back().size(), 255u);
}

TEST_F(AppSpellCheckServiceTest, LongTextsAreRecheckedAroundTheChange) {
    std::u16string words;
    for (int i = 0; words.size() < 400; ++i) words += u"w" + std::u16string(1, u'a' + i % 26) + u"rd ";
    const std::u16string text = u"helo " + words + u"teh " + words + u"endd";
    plugin.misspelt = {u"helo", u"teh", u"endd", u"nwe"};
    auto first = check("en", text);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->size(), 3u);

    // Insert a misspelt word right after "teh": only the stretch around it is sent.
    const std::size_t at = text.find(u"teh ") + 4;
    const std::u16string changed = text.substr(0, at) + u"nwe " + text.substr(at);
    auto second = check("en", changed);
    const std::string sent = checkedTexts().back();
    EXPECT_LT(sent.size(), 150u);
    EXPECT_NE(sent.find("nwe"), std::string::npos);
    const auto tail = static_cast<std::int64_t>(changed.size());
    const auto tehAt = static_cast<std::int64_t>(text.find(u"teh "));
    EXPECT_EQ(second, CheckResult({span(0, 4), span(tehAt, tehAt + 3), span(tehAt + 4, tehAt + 7),
                                   span(tail - 4, tail)}));  // "endd" moved by four units

    // Another language starts over with the whole text.
    check("ru", changed);
    EXPECT_EQ(checkedTexts().back().size(), runtime::utf16ToUtf8(changed).size());
}

TEST_F(AppSpellCheckServiceTest, LongTextsGoOutInChunksCutAtWhitespace) {
    check("en", std::u16string(4000, u'x'));
    EXPECT_EQ(checkedTexts().back().size(), 4000u);

    plugin.calls.clear();
    std::u16string words;
    while (words.size() < 4000) words += u"word ";
    plugin.misspelt = {u"word"};
    auto result = check("en", words);
    EXPECT_THAT(checkedTexts(), ElementsAre(runtime::utf16ToUtf8(words.substr(0, 1504)),
                                            runtime::utf16ToUtf8(words.substr(1504, 1500)),
                                            runtime::utf16ToUtf8(words.substr(3004))));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->size(), 800u);  // every word found, at its place in the whole text
    EXPECT_EQ(result->back(), span(3995, 3999));
}

TEST_F(AppSpellCheckServiceTest, SuggestionsAreCachedForTheLast128Words) {
    for (int i = 0; i < 129; ++i)
        plugin.suggestions[u"w" + runtime::u16(std::to_string(i))] = {"s" + std::to_string(i)};
    EXPECT_THAT(suggest(u"w0"), ElementsAre(u"s0"));
    for (int i = 1; i < 128; ++i) suggest(u"w" + runtime::u16(std::to_string(i)));
    EXPECT_EQ(plugin.callsOf("suggest"), 128u);
    EXPECT_THAT(suggest(u"w0"), ElementsAre(u"s0"));  // a hit makes w0 the most recent
    EXPECT_EQ(plugin.callsOf("suggest"), 128u);
    suggest(u"w128");  // the 129th word pushes out the least recently used: w1
    suggest(u"w0");
    EXPECT_EQ(plugin.callsOf("suggest"), 129u);
    suggest(u"w1");
    EXPECT_EQ(plugin.callsOf("suggest"), 130u);
    // The same word in another language is another entry.
    suggest(u"w0", "ru");
    EXPECT_EQ(plugin.callsOf("suggest"), 131u);
}

TEST_F(AppSpellCheckServiceTest, SuggestionsSkipEmptyStringsAndFailuresAreNotCached) {
    plugin.suggestions[u"wrod"] = {"word", "", "wood"};
    EXPECT_THAT(suggest(u"wrod"), ElementsAre(u"word", u"wood"));
    plugin.failWithPlatformError = true;
    EXPECT_THAT(suggest(u"teh"), IsEmpty());
    plugin.failWithPlatformError = false;
    plugin.suggestions[u"teh"] = {"the"};
    EXPECT_THAT(suggest(u"teh"), ElementsAre(u"the"));
    ASSERT_FALSE(traces.lines().empty());
    EXPECT_TRUE(traces.lines()[0].starts_with("[AppSpellCheck] native suggest error: "));
}

TEST_F(AppSpellCheckServiceTest, BadSuggestionRangesAnswerEmptyWithoutACall) {
    const SpellRange bad[] = {{-1, 2}, {0, -1}, {2, 2}, {0, 5}, {3, 1}};
    for (SpellRange range : bad) {
        std::optional<std::vector<std::u16string>> out;
        runtime::spawn(loop, suggestInto(&service, "en", u"wrod", range, &out));
        loop.runUntilIdle();
        EXPECT_THAT(out.value(), IsEmpty()) << range.start << "," << range.end;
    }
    EXPECT_TRUE(plugin.calls.empty());
}

}  // namespace
}  // namespace vantor
