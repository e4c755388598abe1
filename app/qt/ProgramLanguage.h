// The language of the whole program: the Qt-free texts (kz::SetLanguage), the
// program's own Qt catalogue (i18n/kazumado_en.ts, built into the program)
// and Qt's own texts (file and print dialogs: Qt's Japanese catalogue in
// Japanese, Qt's English source texts otherwise). Japanese is the default,
// whatever the desktop's locale.
#pragma once

#include "texts/Language.h"

namespace kz::qt {

// Shows every text from now on in `language`. Installing or removing a
// catalogue sends QEvent::LanguageChange to every window, on which the
// menus and dialogs word their texts again.
void UseLanguage(Language language);

}  // namespace kz::qt
