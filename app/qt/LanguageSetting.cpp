/*
 * Keeps one language code in an INI file, with a new QSettings object for each read or write. The
 * language of a run falls through from the arguments to the stored code to Japanese.
 */
#include "app/qt/LanguageSetting.h"

#include <QSettings>
#include <QStandardPaths>

#include "app/input/StartupArguments.h"

namespace kz::qt {
namespace {

constexpr auto LanguageKey = "language";

QSettings LanguageSettings() {
    return {LanguageSettingFile(), QSettings::IniFormat};
}

}  // namespace

QString LanguageSettingFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kazumado/kazumado.conf");
}

Language RememberedLanguage() {
    const std::string code =
        LanguageSettings().value(QLatin1String(LanguageKey)).toString().toStdString();
    return LanguageOfCode(code).value_or(Language::Japanese);
}

void RememberLanguage(Language language) {
    QSettings settings = LanguageSettings();
    settings.setValue(QLatin1String(LanguageKey),
                      QString::fromLatin1(LanguageCode(language).data(),
                                          static_cast<qsizetype>(LanguageCode(language).size())));
}

Language LanguageOfRun(const std::vector<std::string>& args) {
    // The argument of value_or is evaluated first, so the file is read even when `args` names a
    // language.
    return LanguageArgument(args).value_or(RememberedLanguage());
}

}  // namespace kz::qt
