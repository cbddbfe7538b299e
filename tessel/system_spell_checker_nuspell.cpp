// Linux: the system spell checker is Nuspell over the distribution's Hunspell dictionaries.
#include "tessel/nuspell_spell_checker_factory.h"

namespace vantor {

std::unique_ptr<SpellCheckerFactory> createSystemSpellCheckerFactory() {
    return std::make_unique<NuspellSpellCheckerFactory>(NuspellSpellCheckerFactory::defaultDictionaryDirs());
}

}  // namespace vantor
