// The user's choice of language, remembered between runs in a file of its
// own in the user's configuration folder ($XDG_CONFIG_HOME/kazumado/
// kazumado.conf, ~/.config when the variable is not set) as `language=en` or
// `language=ja`, never in the settings file KazumadoWK.INI.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "texts/Language.h"

namespace kz::qt {

// The file the choice is kept in.
QString LanguageSettingFile();

// The language chosen last; Japanese when none was chosen or the file holds
// no language this program knows.
Language RememberedLanguage();
void RememberLanguage(Language language);

// The language of a run started with `args` (after the program's name): the
// one `--lang` names, else the remembered one; never the desktop's locale.
Language LanguageOfRun(const std::vector<std::string>& args);

}  // namespace kz::qt
