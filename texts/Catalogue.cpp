/*
 * Looks up a source text in the current language, with a fallback to the text itself at every
 * miss: Japanese, a language without a table, or an entry not found. Tr and TrIn differ only in
 * the context they hand to Translated, which searches an index built from the generated tables.
 */
#include "texts/Catalogue.h"

#include <map>
#include <utility>

#include "texts/CatalogueTables.h"

namespace kz {
namespace {

// The generated table of each language but the source language.
struct LanguageCatalogue {
    Language language;
    std::span<const CatalogueEntry> (*entries)();
};

constexpr LanguageCatalogue Catalogues[] = {
    {Language::English, EnglishCatalogue},
};

// A language's translations by context and source.
using CatalogueIndex = std::map<std::pair<std::string_view, std::string_view>, std::string_view>;

std::map<Language, CatalogueIndex> IndexCatalogues() {
    std::map<Language, CatalogueIndex> indexes;
    for (const LanguageCatalogue& c : Catalogues) {
        CatalogueIndex& index = indexes[c.language];
        for (const CatalogueEntry& e : c.entries()) {
            // emplace keeps the first entry if a context and source pair occurs twice. The views
            // are stored without their characters, so the table's text must outlive the index.
            index.emplace(std::pair{e.context, e.source}, e.translation);
        }
    }
    return indexes;
}

std::string Translated(std::string_view context, std::string_view source) {
    const Language language = CurrentLanguage();
    if (language == Language::Japanese) return std::string(source);
    // Built once, on the first lookup in a language other than Japanese; C++ makes this
    // initialization safe between threads.
    static const std::map<Language, CatalogueIndex> indexes = IndexCatalogues();
    const auto catalogue = indexes.find(language);
    if (catalogue == indexes.end()) return std::string(source);
    const auto found = catalogue->second.find({context, source});
    return std::string(found != catalogue->second.end() ? found->second : source);
}

}  // namespace

std::span<const CatalogueEntry> CatalogueOf(Language language) {
    for (const LanguageCatalogue& c : Catalogues) {
        if (c.language == language) return c.entries();
    }
    return {};
}

std::string Tr(std::string_view source) {
    return Translated({}, source);
}

std::string TrIn(std::string_view context, std::string_view source) {
    return Translated(context, source);
}

}  // namespace kz
