// The catalogue tables the build generates from texts/i18n/LANG.po.
#pragma once

#include <span>

#include "texts/Catalogue.h"

namespace kz {

std::span<const CatalogueEntry> EnglishCatalogue();

}  // namespace kz
