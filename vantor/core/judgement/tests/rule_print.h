#pragma once
// GoogleTest prints rules by name in failure messages.

#include <ostream>

#include "vantor/core/plausibility/rule.h"

namespace vantor {

inline void PrintTo(Rule rule, std::ostream* os) {
    *os << ruleName(rule);
}

}  // namespace vantor
