/*
 * These tests switch the running program between Japanese and English and check what follows:
 * captions, the remembered choice, the start language, the board image and the dialogs. The
 * fixture removes the language file before and after each test, so each starts with no choice
 * made. ChooseLanguageItem also runs the queued calls, so the texts can be read right after it
 * returns. Several tests record the Japanese state first, switch to English and back, and compare
 * with that record.
 */
#include <stdlib.h>

#include <QDir>
#include <QLocale>
#include <QMenuBar>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "LanguageChoice.h"
#include "ShownTexts.h"
#include "app/input/Startup.h"
#include "app/qt/MessageDialog.h"
#include "support/JapaneseText.h"

namespace kz::qt {
namespace {

using LanguageTest = LanguageChoiceTest;

// The window's title and every caption of its menus.
std::vector<QString> Captions(const MainWindow& window) {
    std::vector<QString> captions{window.windowTitle()};
    for (const ShownText& shown : MenuTexts(*window.menuBar())) captions.push_back(shown.text);
    return captions;
}

// Reads the top-level menus only, with their & mnemonics, while Captions also takes in the texts
// MenuTexts gathers.
std::vector<QString> MenuBarCaptions(const MainWindow& window) {
    std::vector<QString> captions;
    for (const QAction* menu : window.menuBar()->actions()) captions.push_back(menu->text());
    return captions;
}

// A file that cannot be opened reads as empty text, so a check for a "language=" line then fails
// instead of passing by accident.
QString LanguageFileText() {
    QFile file(LanguageSettingFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST_F(LanguageTest, TheLanguageItemsSwitchEveryCaptionAtOnceAndBack) {
    // Taken before any switch, as the reference for the return to Japanese at the end of the test.
    const std::vector<QString> japanese = Captions(window);
    EXPECT_TRUE(Item("LanguageJapanese").isChecked());
    EXPECT_FALSE(Item("LanguageEnglish").isChecked());

    ChooseLanguageItem("LanguageEnglish");
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kazumado"));
    EXPECT_EQ(ApplicationTitle(), QStringLiteral("Kazumado")) << "the messages' caption";
    EXPECT_EQ(MenuBarCaptions(window),
              (std::vector<QString>{"&File", "&View", "&Options", "&Generate", "&Help"}));
    // Captions are compared whole, including leading spaces, mnemonics and the shortcut after the
    // tab. "日本語" keeps its own script in English, so that a reader of Japanese can find the way
    // back.
    const std::pair<const char*, const char*> items[] = {
        {"AllReset", "&New (clear all)"},
        {"NoBlock", "    &Hidden"},
        {"Trace", "&Undo\tBackspace"},
        {"RankCorrection", "&Block rank correction"},
        {"Option1", "&Options…"},
        {"Language", "&Language"},
        {"LanguageJapanese", "日本語"},
        {"LanguageEnglish", "English"},
        {"help", "&Manual"},
    };
    for (const auto& [component, caption] : items) {
        EXPECT_EQ(Item(component).text(), QString::fromUtf8(caption)) << component;
    }
    EXPECT_TRUE(Item("LanguageEnglish").isChecked());
    EXPECT_FALSE(Item("LanguageJapanese").isChecked());

    ChooseLanguageItem("LanguageJapanese");
    EXPECT_EQ(CurrentLanguage(), Language::Japanese);
    EXPECT_EQ(Captions(window), japanese);
    EXPECT_TRUE(Item("LanguageJapanese").isChecked());
}

TEST_F(LanguageTest, TheChoiceIsRememberedOutsideTheSettingsFileAndLangOverridesItForOneRun) {
    EXPECT_EQ(LanguageOfRun({}), Language::Japanese) << "nothing chosen yet";
    ChooseLanguageItem("LanguageEnglish");
    EXPECT_TRUE(LanguageFileText().contains(QStringLiteral("language=en")))
        << LanguageFileText().toStdString();
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "nothing written beside KazumadoWK.INI";

    struct Run {
        std::vector<std::string> args;
        Language language;
    };
    // With English remembered, no arguments give English, a known --lang code wins wherever it
    // stands among the arguments, and the unknown "xx" falls back to the remembered English rather
    // than to the default Japanese.
    const Run afterEnglish[] = {
        {{}, Language::English},
        {{"--lang", "ja"}, Language::Japanese},
        {{"work.daw", "--lang", "en"}, Language::English},
        {{"--lang", "xx"}, Language::English},
    };
    for (const Run& run : afterEnglish) {
        EXPECT_EQ(LanguageOfRun(run.args), run.language) << ::testing::PrintToString(run.args);
    }
    // The runs above included "--lang ja", so a remembered English here shows that the option was
    // not written back.
    EXPECT_EQ(RememberedLanguage(), Language::English) << "--lang changes no choice";

    ChooseLanguageItem("LanguageJapanese");
    EXPECT_TRUE(LanguageFileText().contains(QStringLiteral("language=ja")));
    EXPECT_EQ(LanguageOfRun({}), Language::Japanese);
    EXPECT_EQ(LanguageOfRun({"--lang", "en"}), Language::English);

    // Replaces the remembered choice with a code the program does not know; the run must then
    // start in the default language.
    QFile file(LanguageSettingFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("[General]\nlanguage=fr\n");
    file.close();
    EXPECT_EQ(LanguageOfRun({}), Language::Japanese) << "an unknown language is no choice";
}

// The program's start chooses the run's language as main() does; an English
// desktop changes nothing.
TEST_F(LanguageTest, JapaneseIsTheDefaultWhateverTheLocale) {
    // An empty optional marks a variable that was not set, so that it can be unset again
    // afterwards instead of being left as an empty string.
    std::map<std::string, std::optional<std::string>> saved;
    for (const char* variable : {"LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        const char* value = ::getenv(variable);
        saved[variable] = value ? std::optional<std::string>(value) : std::nullopt;
        ::setenv(variable, "en_US.UTF-8", 1);
    }
    // The default locale is process-wide, like the environment variables, so both are put back for
    // the tests that follow.
    const QLocale locale;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

    UseLanguage(LanguageOfRun({}));
    ASSERT_TRUE(RunQueuedCalls());
    // A second window, built after the locale and language are set, since the fixture's own window
    // was created before the desktop turned English.
    MainWindow started;
    EXPECT_EQ(CurrentLanguage(), Language::Japanese);
    EXPECT_EQ(started.windowTitle(), QStringLiteral("カズマド"));
    EXPECT_EQ(MenuBarCaptions(started).front(), QStringLiteral("ファイル(&F)"));

    QLocale::setDefault(locale);
    for (const auto& [variable, value] : saved) {
        if (value) {
            ::setenv(variable.c_str(), value->c_str(), 1);
        } else {
            ::unsetenv(variable.c_str());
        }
    }
}

TEST_F(LanguageTest, TheBoardIsDrawnAgainInTheNewLanguage) {
    // Gives the board a text that depends on the language; the image comparison below relies on
    // it.
    t().EstimatedMinutes = 12;
    window.RunCommand([](Workbench& w) { FormPaint(w); });
    // A deep copy, because Image() is read again after each redraw and the Japanese pixels must
    // stay as they were.
    const QImage japanese = window.ClientCanvas().Image().copy();

    ChooseLanguageItem("LanguageEnglish");
    EXPECT_NE(window.ClientCanvas().Image(), japanese) << "the estimated time in English";
    ChooseLanguageItem("LanguageJapanese");
    EXPECT_EQ(window.ClientCanvas().Image(), japanese);
}

// Each dialog words its texts in English, and back in Japanese it is pixel
// for pixel the dialog it was.
TEST_F(LanguageTest, DialogsFollowTheLanguageAndComeBackPixelForPixel) {
    MainMenu& menu = window.Menu();
    // The same dialog objects are kept through both switches, so this checks that existing dialogs
    // are reworded, not that new ones start in the right language.
    const std::vector<QWidget*> dialogs{&menu.OptionsForm(), &menu.ColouringForm(),
                                        &menu.UnitAnalysisForm(), &menu.WireForm(),
                                        &menu.TechniqueForm()};
    std::vector<QImage> japanese;
    // grab() renders a widget without showing it, so no dialog has to be opened. The images are
    // stored in the order of the dialogs, which the last loop relies on to pair them by index.
    for (QWidget* dialog : dialogs) japanese.push_back(dialog->grab().toImage());

    ChooseLanguageItem("LanguageEnglish");
    for (QWidget* dialog : dialogs) {
        for (const ShownText& shown : TextsOf(*dialog)) {
            EXPECT_EQ(testing::FindJapanese(shown.text.toStdString()), std::string::npos)
                << shown.where << ": " << shown.text.toStdString();
        }
    }
    ChooseLanguageItem("LanguageJapanese");
    for (std::size_t i = 0; i < dialogs.size(); ++i) {
        // An exact image match also catches a size, layout or font left over from English, which
        // comparing the texts alone would miss.
        EXPECT_EQ(dialogs[i]->grab().toImage(), japanese[i]) << NameOf(*dialogs[i]);
    }
}

}  // namespace
}  // namespace kz::qt
