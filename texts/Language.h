// The language the texts are written in: Japanese, the source texts, unless
// the user chooses another for the whole process (the window's option, the
// command line's --lang), whatever the desktop's locale.
#pragma once

#include <optional>
#include <string_view>

namespace kz {

enum class Language { Japanese, English };

// Set before the texts are asked for on other threads; read from any thread.
void SetLanguage(Language language);
Language CurrentLanguage();

// The language's code as the command line and HTML's lang attribute write it
// ("ja", "en"), and the language of a code; nothing for an unknown code.
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageOfCode(std::string_view code);

}  // namespace kz
