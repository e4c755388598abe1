/*
 * Switching the language sets the Qt-free texts and then exchanges the installed Qt catalogue,
 * taken from a pair loaded once and kept for the run.
 */
#include "app/qt/ProgramLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kz::qt {
namespace {

struct Catalogues {
    QTranslator english;
    QTranslator qtJapanese;
    // Members are initialised in declaration order, so the translators must stay above the flags
    // whose initialisers load them.
    bool englishLoaded = english.load(QStringLiteral(":/i18n/kazumado_en.qm"));
    bool qtJapaneseLoaded =
        qtJapanese.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
};

// Loaded once, on the first choice, after the application object exists.
Catalogues& ProgramCatalogues() {
    static Catalogues catalogues;
    return catalogues;
}

}  // namespace

void UseLanguage(Language language) {
    // Comes first because exchanging catalogues sends LanguageChange, on which texts are worded
    // again.
    SetLanguage(language);
    Catalogues& catalogues = ProgramCatalogues();
    // Removing a catalogue that isn't installed does nothing, so at most one of the two stays
    // installed.
    QCoreApplication::removeTranslator(&catalogues.english);
    QCoreApplication::removeTranslator(&catalogues.qtJapanese);
    if (language == Language::Japanese) {
        if (catalogues.qtJapaneseLoaded)
            QCoreApplication::installTranslator(&catalogues.qtJapanese);
    } else if (catalogues.englishLoaded) {
        QCoreApplication::installTranslator(&catalogues.english);
    }
}

}  // namespace kz::qt
