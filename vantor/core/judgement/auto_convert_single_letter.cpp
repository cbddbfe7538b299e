// Single letters: a one-letter word converts only when nothing around it says it was meant
// as typed (a label after "пункт", a capital inside a sentence, a letter the phrase's script
// does not use).
#include <algorithm>
#include <array>

#include "runtime/text_case.h"
#include "vantor/core/judgement/auto_convert_policy.h"
#include "vantor/core/judgement/judgement_text.h"

namespace vantor {

namespace {

constexpr std::array<std::u16string_view, 79> kSingleLetterNouns = {
    u"витамин",  u"витамина",  u"витамины",   u"пункт",      u"пункта",    u"пункте",    u"вариант",
    u"варианта", u"варианте",  u"план",       u"плана",      u"класс",     u"класса",    u"тип",
    u"типа",     u"группа",    u"группы",     u"группе",     u"буква",     u"буквы",     u"букву",
    u"букве",    u"уровень",   u"уровня",     u"версия",     u"версии",    u"раздел",    u"раздела",
    u"параграф", u"параграфа", u"приложение", u"приложении", u"модель",    u"модели",    u"серия",
    u"серии",    u"вектор",    u"точка",      u"точки",      u"точку",     u"клавиша",   u"клавишу",
    u"кнопка",   u"кнопку",    u"литера",     u"подпункт",   u"категория", u"категории", u"блок",
    u"зона",     u"сектор",    u"корпус",     u"подъезд",    u"ряд",       u"vitamin",   u"plan",
    u"option",   u"type",      u"class",      u"item",       u"group",     u"level",     u"version",
    u"section",  u"model",     u"series",     u"point",      u"key",       u"button",    u"letter",
    u"variant",  u"category",  u"block",      u"zone",       u"sector",    u"exhibit",   u"appendix",
    u"grade",    u"team"};

}  // namespace

bool AutoConvertPolicy::isSingleLetterNoun(std::u16string_view word) {
    return std::find(kSingleLetterNouns.begin(), kSingleLetterNouns.end(), word) != kSingleLetterNouns.end();
}

std::optional<Rule> AutoConvertPolicy::singleLetterVeto(const WordEnd& end,
                                                        const std::set<Script>& phraseScripts,
                                                        const std::optional<std::u16string>& lastText,
                                                        const KeyboardLayout& targetLayout) {
    if (end.typed() != end.core()) return Rule::singleLetterPunct;
    std::optional<std::u16string> previous;
    if (lastText) previous = WordEnd::split(runtime::toLower(*lastText)).core;
    const bool upper = runtime::toLower(end.core()) != end.core();
    if (upper && previous && !previous->empty() && !judgement_text::endsSentence(*lastText))
        return Rule::singleLetterUpper;
    if (previous && isSingleLetterNoun(*previous)) return Rule::singleLetterAfterNoun;
    if (!phraseScripts.empty() && !phraseScripts.contains(targetLayout.script))
        return Rule::singleLetterContext;
    return std::nullopt;
}

}  // namespace vantor
