/*
 * Holds the process-wide language choice, Japanese until SetLanguage is called, and converts
 * between languages and their codes through one small table, so both directions agree.
 */
#include "texts/Language.h"

#include <array>
#include <atomic>

namespace kz {
namespace {

std::atomic<Language> ChosenLanguage{Language::Japanese};

struct LanguageName {
    Language language;
    std::string_view code;
};

constexpr std::array<LanguageName, 2> LanguageCodes{{
    {Language::Japanese, "ja"},
    {Language::English, "en"},
}};

}  // namespace

void SetLanguage(Language language) {
    // Relaxed order suffices for the value itself but publishes no other data to the reading
    // threads.
    ChosenLanguage.store(language, std::memory_order_relaxed);
}

Language CurrentLanguage() {
    return ChosenLanguage.load(std::memory_order_relaxed);
}

std::string_view LanguageCode(Language language) {
    for (const LanguageName& l : LanguageCodes) {
        if (l.language == language) return l.code;
    }
    return "";
}

// The comparison is exact, so "EN" or "en-US" gives nothing.
std::optional<Language> LanguageOfCode(std::string_view code) {
    for (const LanguageName& l : LanguageCodes) {
        if (l.code == code) return l.language;
    }
    return std::nullopt;
}

}  // namespace kz
