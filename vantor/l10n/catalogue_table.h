#pragma once
// The catalogues the build generated from data/l10n: one entry per language, sorted by code.

#include <memory>
#include <span>

#include "vantor/l10n/app_localizations.h"

namespace vantor::l10n {

struct CatalogueEntry {
    const char* code;
    bool rightToLeft;
    std::unique_ptr<AppLocalizations> (*make)();
};

std::span<const CatalogueEntry> catalogueTable();

}  // namespace vantor::l10n
