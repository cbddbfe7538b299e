#include <windows.h>

#include "runtime/graphemes.h"
#include "runtime/utf.h"

namespace runtime {

namespace {

// The cluster classes of the Unicode break rules that decide the engine's cases.
enum class Kind {
    other,
    cr,
    lf,
    control,
    extend,
    zwj,
    spacingMark,
    regional,
    pictographic,
    l,
    v,
    t,
    lv,
    lvt
};

// A combining mark. The system also marks precomposed letters (é) as nonspacing, since they
// decompose into one; those are letters.
bool nonspacing(char32_t cp) {
    if (cp > 0xFFFF) return false;
    const wchar_t unit = static_cast<wchar_t>(cp);
    WORD type3 = 0, type1 = 0;
    if (!GetStringTypeW(CT_CTYPE3, &unit, 1, &type3) || !GetStringTypeW(CT_CTYPE1, &unit, 1, &type1))
        return false;
    return (type3 & C3_NONSPACING) != 0 && (type1 & C1_ALPHA) == 0;
}

Kind kindOf(char32_t cp) {
    if (cp == 0x0D) return Kind::cr;
    if (cp == 0x0A) return Kind::lf;
    if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029) return Kind::control;
    if (cp == 0x200D) return Kind::zwj;
    if (cp == 0x200C || (cp >= 0xFE00 && cp <= 0xFE0F) || (cp >= 0x1F3FB && cp <= 0x1F3FF) ||
        (cp >= 0xE0020 && cp <= 0xE007F) || (cp >= 0xE0100 && cp <= 0xE01EF))
        return Kind::extend;
    if (cp == 0x0E33 || cp == 0x0EB3) return Kind::spacingMark;  // Thai and Lao sara am
    if (cp >= 0x1F1E6 && cp <= 0x1F1FF) return Kind::regional;
    if ((cp >= 0x1F000 && cp <= 0x1FAFF) || (cp >= 0x2600 && cp <= 0x27BF) ||
        (cp >= 0x2300 && cp <= 0x23FF) || (cp >= 0x2B00 && cp <= 0x2BFF) || cp == 0x00A9 || cp == 0x00AE ||
        cp == 0x203C || cp == 0x2049 || cp == 0x2122)
        return Kind::pictographic;
    if ((cp >= 0x1100 && cp <= 0x115F) || (cp >= 0xA960 && cp <= 0xA97C)) return Kind::l;
    if ((cp >= 0x1160 && cp <= 0x11A7) || (cp >= 0xD7B0 && cp <= 0xD7C6)) return Kind::v;
    if ((cp >= 0x11A8 && cp <= 0x11FF) || (cp >= 0xD7CB && cp <= 0xD7FB)) return Kind::t;
    if (cp >= 0xAC00 && cp <= 0xD7A3) return (cp - 0xAC00) % 28 == 0 ? Kind::lv : Kind::lvt;
    if (nonspacing(cp)) return Kind::extend;
    return Kind::other;
}

}  // namespace

std::vector<std::size_t> graphemeEnds(std::u16string_view text) {
    std::vector<std::size_t> ends;
    Kind previous = Kind::other;
    bool first = true;
    bool pictographicRun = false;  // an emoji, then only extenders so far (for ZWJ sequences)
    int regionalCount = 0;
    for (const CodePoint cp : CodePoints(text)) {
        const Kind kind = kindOf(cp.value);
        bool joins = false;
        if (!first) {
            if (previous == Kind::cr && kind == Kind::lf)
                joins = true;
            else if (previous == Kind::cr || previous == Kind::lf || previous == Kind::control)
                joins = false;
            else if (kind == Kind::cr || kind == Kind::lf || kind == Kind::control)
                joins = false;
            else if (previous == Kind::l &&
                     (kind == Kind::l || kind == Kind::v || kind == Kind::lv || kind == Kind::lvt))
                joins = true;
            else if ((previous == Kind::lv || previous == Kind::v) && (kind == Kind::v || kind == Kind::t))
                joins = true;
            else if ((previous == Kind::lvt || previous == Kind::t) && kind == Kind::t)
                joins = true;
            else if (kind == Kind::extend || kind == Kind::zwj || kind == Kind::spacingMark)
                joins = true;
            else if (previous == Kind::zwj && pictographicRun && kind == Kind::pictographic)
                joins = true;
            else if (previous == Kind::regional && kind == Kind::regional && regionalCount % 2 == 1)
                joins = true;
        }
        if (!first && !joins) ends.push_back(cp.offset);
        if (kind == Kind::pictographic)
            pictographicRun = true;
        else if (kind != Kind::extend && kind != Kind::zwj)
            pictographicRun = false;
        regionalCount = kind == Kind::regional ? (joins ? regionalCount + 1 : 1) : 0;
        previous = kind;
        first = false;
    }
    if (!text.empty()) ends.push_back(text.size());
    return ends;
}

}  // namespace runtime
