#include <QApplication>
#include <QMenuBar>
#include <QTimer>
#include <set>
#include <string>
#include <vector>

#include "LanguageChoice.h"
#include "ShownTexts.h"
#include "app/window/BoardRender.h"
#include "model/BoardText.h"
#include "support/JapaneseText.h"
#include "support/Puzzles.h"

namespace kz::qt {
namespace {

using EnglishTextsTest = LanguageChoiceTest;

// Answers every modal dialog that shows while it exists, as a user who only
// looks: keeps its texts and the controls too narrow for theirs, then closes
// it (No, Cancel, Back).
class [[nodiscard]] ModalCollector {
  public:
    ModalCollector(std::vector<ShownText>& texts, std::vector<std::string>& clipped)
        : texts_(texts), clipped_(clipped) {
        timer_.callOnTimeout([this] { Collect(); });
        timer_.start(10);
    }
    int Count() const { return count_; }

  private:
    void Collect() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) return;
        ++count_;
        for (ShownText& shown : TextsOf(*modal)) texts_.push_back(std::move(shown));
        // Qt's own file and print dialogs lay themselves out.
        if (!modal->inherits("QFileDialog") && !modal->inherits("QAbstractPrintDialog")) {
            for (std::string& control : ClippedControls(*modal)) clipped_.push_back(control);
        }
        modal->close();
    }

    std::vector<ShownText>& texts_;
    std::vector<std::string>& clipped_;
    QTimer timer_;
    int count_ = 0;
};

// The menu items whose commands run, in menu order, but those that end the
// program or open a page in the desktop's browser.
std::vector<QAction*> CommandItems(const QMenuBar& bar) {
    const std::set<QString> left{"TempEnd",          "Exit1",          "help", "HelpWaza", "Kaihou",
                                 "LanguageJapanese", "LanguageEnglish"};
    std::vector<QAction*> items;
    std::vector<const QMenu*> menus;
    for (const QAction* menu : bar.actions()) menus.push_back(menu->menu());
    for (std::size_t i = 0; i < menus.size(); ++i) {
        for (QAction* item : menus[i]->actions()) {
            if (item->menu() != nullptr) {
                menus.push_back(item->menu());
            } else if (!item->isSeparator() && item->isEnabled() &&
                       !left.contains(item->objectName())) {
                items.push_back(item);
            }
        }
    }
    return items;
}

// In English, every menu command is run on an empty board and on a puzzle,
// and every dialog and message it shows is read: no text may hold a Japanese
// character, but the language item "日本語", and no control of the program's
// own dialogs may be narrower than its text.
TEST_F(EnglishTextsTest, EveryMenuDialogAndMessageShowsEnglishOnly) {
    ChooseLanguageItem("LanguageEnglish");
    std::vector<ShownText> shown = MenuTexts(*window.menuBar());
    shown.push_back({"main window title", window.windowTitle()});
    std::vector<std::string> clipped;
    int modals = 0;
    {
        const ModalCollector collector(shown, clipped);
        for (const std::string& puzzle : {std::string(), testing::ClassicPuzzle}) {
            LoadGivens(t(), puzzle.empty() ? std::string(81, '.') : puzzle);
            window.RunCommand([](Workbench& w) { RedrawBoard(w); });
            for (QAction* item : CommandItems(*window.menuBar())) {
                item->trigger();
                ASSERT_TRUE(RunQueuedCalls()) << item->objectName().toStdString();
            }
        }
        // The link dialog opens on a double click on the board.
        window.Menu().WireForm().exec();
        modals = collector.Count();
    }
    EXPECT_GT(modals, 30) << "dialogs and messages read";

    std::vector<std::string> japanese;
    for (const ShownText& text : shown) {
        const std::string utf8 = text.text.toStdString();
        if (utf8 != "日本語" && testing::FindJapanese(utf8) != std::string::npos) {
            japanese.push_back(text.where + ": " + utf8);
        }
    }
    EXPECT_TRUE(japanese.empty()) << "Japanese shown in English:\n"
                                  << ::testing::PrintToString(japanese);
    EXPECT_TRUE(clipped.empty()) << ::testing::PrintToString(clipped);
}

}  // namespace
}  // namespace kz::qt
