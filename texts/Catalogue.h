// The message catalogue: every text the texts module writes is a Japanese
// source text looked up in the catalogue of the current language
// (texts/i18n/LANG.po, compiled into a table by the build). The sources are
// marked for xgettext by the keywords Tr, TrIn and TrNoop.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "texts/Language.h"

namespace kz {

// One translated message; `context` tells apart sources written alike that
// another language words differently (gettext's msgctxt), empty for most.
struct CatalogueEntry {
    std::string_view context;
    std::string_view source;
    std::string_view translation;
};

// The translated entries of a language's catalogue; Japanese, the source
// language, has none.
std::span<const CatalogueEntry> CatalogueOf(Language language);

// `source` in the current language; the source itself in Japanese or where
// the catalogue has no translation.
std::string Tr(std::string_view source);
std::string TrIn(std::string_view context, std::string_view source);

// A source text in a table, marked for extraction; translated where it is used.
constexpr const char* TrNoop(const char* source) {
    return source;
}

}  // namespace kz
