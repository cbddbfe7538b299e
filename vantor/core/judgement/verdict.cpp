#include "vantor/core/judgement/verdict.h"

#include "runtime/utf.h"

namespace vantor {

std::u16string Verdict::describe() const {
    std::u16string out = u"Verdict(" + runtime::utf8ToUtf16Lossy(ruleName(rule));
    if (text) out += u", \"" + prefix + *text + u"\"";
    return out + u")";
}

}  // namespace vantor
