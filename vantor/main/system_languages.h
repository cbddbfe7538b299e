#pragma once
// The languages the user's system prefers, most preferred first, as locale names ("ru_RU.UTF-8",
// "ru-RU"): the interface language when the user chose "System".

#include <string>
#include <vector>

namespace vantor {

std::vector<std::string> systemLanguages();

}  // namespace vantor
