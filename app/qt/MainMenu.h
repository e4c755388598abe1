// The main window's menu bar MainMenu1: every menu and item with its caption,
// access key and component name, the radio marks of the View menu's block and
// move groups, the language submenu, and the dialogs its commands open. The
// captions are the Japanese source texts of the program's Qt catalogue, shown
// in the current language.
#pragma once

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QMenu>
#include <array>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "app/window/Workbench.h"
#include "dialogs/ColouringDialog.h"
#include "dialogs/OptionsDialog.h"
#include "dialogs/TechniqueDialog.h"
#include "dialogs/UnitAnalysisDialog.h"
#include "dialogs/WireDialog.h"
#include "texts/Language.h"

namespace kz::qt {

class MainWindow;

class MainMenu {
  public:
    explicit MainMenu(MainWindow& window);

    // Words every caption again in the current language and marks its item
    // in the language submenu.
    void Retranslate();

    // Shows image 1 on the items of BlockModeMark and AnswerModeMark, image 0
    // on the other items of the two groups.
    void ShowModeMarks(const Tables& t);
    // The radio images: image 0 an empty radio circle, image 1 a selected one.
    const QIcon& RadioImage(int index) const {
        return radioImages_.at(static_cast<std::size_t>(index));
    }

    dialogs::ColouringDialog& ColouringForm() { return colouringDialog_; }
    dialogs::UnitAnalysisDialog& UnitAnalysisForm() { return unitAnalysisDialog_; }
    dialogs::WireDialog& WireForm() { return wireDialog_; }
    dialogs::OptionsDialog& OptionsForm() { return optionsDialog_; }
    dialogs::TechniqueDialog& TechniqueForm() { return techniqueDialog_; }

  private:
    struct Item {
        const char* caption;  // "-" for a separator line
        const char* component = "";
        // What the item runs; an item without one is shown but not available.
        std::function<void()> handler = {};
        // The items of the submenu the item opens, when it opens one.
        std::vector<Item> submenu = {};
    };

    QMenu& AddMenu(const char* caption, std::initializer_list<Item> items);
    void AddItems(QMenu& menu, const std::vector<Item>& items);
    // The submenu "言語 / Language" at the end of the Options menu: one
    // checkable item per language, the current one checked.
    void AddLanguageMenu(QMenu& options);
    // An action's caption: a source text of the program's Qt catalogue, in
    // the context "MenuBar" for the menus' own captions, "MainMenu" for items.
    struct Caption {
        QAction* action;
        const char* context;
        const char* source;
    };

    // Shows the caption's translation on the action and keeps the caption
    // for Retranslate.
    void SetCaption(QAction& action, const char* context, const char* caption);
    void ShowLanguage();
    // A handler that runs the procedure as a command of the main window.
    std::function<void()> Command(void (*procedure)(Workbench&));
    // A handler that runs the item's key (app/qt/MenuKeys.h) as if it had been
    // pressed on the board, so that the item and the key do the same, once.
    std::function<void()> KeyCommand(const char* component);
    // The items of Ctrl+0 .. Ctrl+5: the question whether to change the rank
    // correction to 0 .. 5, without the key's clearing of the cursor cell.
    std::vector<Item> RankCorrectionItems();
    QAction& ActionNamed(const char* component);

    void ColoringClick();
    void UnitAnalysisClick();
    void Option1Click();
    void GenTechniqueMenuClick();

    MainWindow& window_;
    std::array<QIcon, 2> radioImages_;
    dialogs::ColouringDialog colouringDialog_;
    dialogs::UnitAnalysisDialog unitAnalysisDialog_;
    dialogs::WireDialog wireDialog_;
    dialogs::OptionsDialog optionsDialog_;
    dialogs::TechniqueDialog techniqueDialog_;
    std::vector<Caption> captions_;
    QActionGroup languageGroup_{nullptr};
    std::array<std::pair<QAction*, Language>, 2> languageItems_{};
    std::array<QAction*, 4> blockItems_{};
    std::array<QAction*, 3> answerItems_{};
};

}  // namespace kz::qt
