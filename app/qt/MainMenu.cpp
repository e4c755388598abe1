/*
 * Builds the menu bar from nested tables of items and turns a chosen item into a procedure run
 * through MainWindow::RunCommand. Each caption passes through SetCaption, which translates it and
 * records its source text, so that a language change can word the same actions again without
 * rebuilding the menus. Component names become object names, by which the constructor finds the
 * seven radio items after the menus exist. The marks on those items are read from the tables, not
 * from the clicks. Dialog commands open their dialog inside the running command and work on
 * records of the workbench.
 */
#include "app/qt/MainMenu.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <array>
#include <tuple>

#include "app/commands/GenerationCommands.h"
#include "app/commands/MenuCommands.h"
#include "app/commands/OptionsExchange.h"
#include "app/commands/PlacementCommands.h"
#include "app/commands/PuzzleCommands.h"
#include "app/commands/TransformCommands.h"
#include "app/commands/WalkthroughExport.h"
#include "app/input/Keyboard.h"
#include "app/links/ChainCommands.h"
#include "app/qt/KeyMap.h"
#include "app/qt/MainWindow.h"
#include "app/qt/MenuKeys.h"
#include "app/window/BoardRender.h"

namespace kz::qt {
namespace {

// A 16 × 16 radio-button circle, with its dot when selected.
QIcon RadioCircle(bool selected) {
    QPixmap image(16, 16);
    // A new pixmap has undefined content; without this fill the corners outside the circle would
    // show it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    painter.setBrush(Qt::white);
    // The half-pixel edges put the one-pixel outline on whole pixels: it runs from 2.5 to 13.5,
    // around the centre 8. The dot, 5 to 11, has the same centre.
    painter.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    if (selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRectF(5, 5, 6, 6));
    }
    return QIcon(image);
}

// The modes of the View menu's radio items, in the menu's order.
constexpr std::array<BlockMode, 4> BlockMenuModes{BlockMode::None, BlockMode::Basic,
                                                  BlockMode::Technique, BlockMode::Manual};
// The order must be that of answerItems_, as BlockMenuModes must match blockItems_: ShowModeMarks
// pairs mode and item by index.
constexpr std::array<AnswerMode, 3> AnswerMenuModes{AnswerMode::None, AnswerMode::FirstMove,
                                                    AnswerMode::AllMoves};

// Gives the menu its font's resolved face by name instead of a generic family.
// Under a generic family the leading spaces of "    マニュアル(&M)" take the
// Japanese fallback face, whose spaces are wider, and the caption stood about
// 10 pixels right of "    非表示(&Z)"; every glyph keeps its face.
void UseOneLatinFace(QMenu& menu) {
    QFont font = menu.font();
    font.setFamilies({QFontInfo(font).family()});
    menu.setFont(font);
}

}  // namespace

// The window's tables and bench must exist by now, because the dialogs are constructed with them;
// MainWindow makes its menu after both.
MainMenu::MainMenu(MainWindow& window)
    : window_(window),
      radioImages_{RadioCircle(false), RadioCircle(true)},
      colouringDialog_(window, window.BoardTables(), window.Bench().dialogs.colouring),
      unitAnalysisDialog_(window, window.BoardTables(), window.Bench().dialogs.unit),
      wireDialog_(window, window.BoardTables(), window.Bench().dialogs.wire),
      optionsDialog_(window, window.Bench().dialogs.options),
      techniqueDialog_(window, window.Bench().dialogs.practiceTechnique) {
    QMenuBar& bar = *window.menuBar();
    bar.setObjectName(QStringLiteral("MainMenu1"));

    // QT_TRANSLATE_NOOP only marks a literal for the catalogue and leaves it untranslated. The
    // lookup happens in SetCaption, whose context must be the one marked here: "MenuBar" for this
    // caption, "MainMenu" for the items.
    AddMenu(
        QT_TRANSLATE_NOOP("MenuBar", "ファイル(&F)"),
        {
            {QT_TRANSLATE_NOOP("MainMenu", "全て新規(&N)"), "AllReset", Command(AllResetClick)},
            {QT_TRANSLATE_NOOP("MainMenu", "解答クリア(&C)"), "Reset1", Command(Reset1Click)},
            {"-"},
            {QT_TRANSLATE_NOOP("MainMenu", "設問の設定(&F)"), "AnsSet", Command(AnsSetClick)},
            {QT_TRANSLATE_NOOP("MainMenu", "設問の解除(&R)"), "AnsReset", Command(AnsResetClick)},
            {QT_TRANSLATE_NOOP("MainMenu", "問題の貼り付け(&V)"), "PasteQuestion",
             Command(PasteQuestionClick)},
            {QT_TRANSLATE_NOOP("MainMenu", "盤面のコピー(&K)"), "CopyBoard",
             KeyCommand("CopyBoard")},
            {QT_TRANSLATE_NOOP("MainMenu", "問題の1行コピー(&L)"), "CopyQuestionLine",
             KeyCommand("CopyQuestionLine")},
            {"-"},
            {QT_TRANSLATE_NOOP("MainMenu", "開く(&O)"), "Open1", Command(Open1Click)},
            {QT_TRANSLATE_NOOP("MainMenu", "問題集を開く(&B)…"), "OpenCollection",
             Command(OpenCollectionClick)},
            {QT_TRANSLATE_NOOP("MainMenu", "問題集の次の問題(&J)"), "NextPuzzle",
             KeyCommand("NextPuzzle")},
            {QT_TRANSLATE_NOOP("MainMenu", "問題集の前の問題(&U)"), "PreviousPuzzle",
             KeyCommand("PreviousPuzzle")},
            {QT_TRANSLATE_NOOP("MainMenu", "名前を付けて保存(&A)"), "SaveAs1",
             Command(SaveAs1Click)},
            {"-"},
            {QT_TRANSLATE_NOOP("MainMenu", "継続ファイルを開く(&I)"), "OpenContinuation",
             KeyCommand("OpenContinuation")},
            {QT_TRANSLATE_NOOP("MainMenu", "継続ファイルの保存(&W)"), "SaveContinuation",
             KeyCommand("SaveContinuation")},
            {QT_TRANSLATE_NOOP("MainMenu", "解説の書き出し(&E)…"), "ExportWalkthrough",
             Command(ExportWalkthroughClick)},
            {"-"},
            {QT_TRANSLATE_NOOP("MainMenu", "印刷(&P)"), "PrintG", Command(PrintGClick)},
            {"-"},
            {QT_TRANSLATE_NOOP("MainMenu", "継続終了(&S)"), "TempEnd", Command(TempEndClick)},
            {QT_TRANSLATE_NOOP("MainMenu", "終了(&X)"), "Exit1", Command(Exit1Click)},
        });
    // N9 and N13 have no handler, so AddItems disables them; they serve as headings for the
    // indented radio items below them.
    AddMenu(
        QT_TRANSLATE_NOOP("MenuBar", "表示(&V)"),
        {
            {QT_TRANSLATE_NOOP("MainMenu", "ブロック"), "N9"},
            {QT_TRANSLATE_NOOP("MainMenu", "    非表示(&Z)"), "NoBlock", Command(NoBlockClick)},
            {QT_TRANSLATE_NOOP("MainMenu", "    表示(基本)(&B)"), "BlockBase",
             Command(BlockBaseClick)},
            {QT_TRANSLATE_NOOP("MainMenu", "    表示(技)(&T)"), "WazaBlock",
             Command(WazaBlockClick)},
            {QT_TRANSLATE_NOOP("MainMenu", "    マニュアル(&M)"), "Manual", Command(ManualClick)},
            {"-"},
            {QT_TRANSLATE_NOOP("MainMenu", "次の確定手"), "N13"},
            {QT_TRANSLATE_NOOP("MainMenu", "    非表示(&0)"), "NoAnswer", Command(NoAnswerClick)},
            {QT_TRANSLATE_NOOP("MainMenu", "    １手表示(&1)"), "OneAnswer",
             Command(OneAnswerClick)},
            {QT_TRANSLATE_NOOP("MainMenu", "    全て表示(&A)"), "AllAnswer",
             Command(AllAnswerClick)},
            {"-"},
            {QT_TRANSLATE_NOOP("MainMenu", "条件着色(&C)"), "Coloring",
             [this] { ColoringClick(); }},
            {"-"},
            {QT_TRANSLATE_NOOP("MainMenu", "ユニット内分析(&U)"), "UnitAnalysis",
             [this] { UnitAnalysisClick(); }},
            {QT_TRANSLATE_NOOP("MainMenu", "罫線の色切替(&G)"), "GridColour",
             KeyCommand("GridColour")},
            {"-"},
            {QT_TRANSLATE_NOOP("MainMenu", "B/B Plot(&P)"), "BBPlot1", Command(BBplotClick)},
            {"-"},
            {QT_TRANSLATE_NOOP("MainMenu", "X-cycle検出(&X)"), "Xcycle0", Command(Xcycle0Click)},
            {"-"},
            {QT_TRANSLATE_NOOP("MainMenu", "Nice Loop検出(&N)"), "NiceLoopM",
             Command(NiceLoopMClick)},
            {QT_TRANSLATE_NOOP("MainMenu", "全リンク消去(&W)"), "ClearLinks",
             KeyCommand("ClearLinks")},
        });
    // The returned menu is kept because the language submenu is appended to it. RankCorrection has
    // an empty handler but stays available, since AddItems treats an item with a submenu before it
    // looks at handlers.
    QMenu& options = AddMenu(
        QT_TRANSLATE_NOOP("MenuBar", "オプション(&O)"),
        {
            {QT_TRANSLATE_NOOP("MainMenu", "解のチェック(&A)"), "AnsCheck", Command(AnsCheckClick)},
            {"-"},
            {QT_TRANSLATE_NOOP("MainMenu", "難易度チェック(&D)"), "Difficulty", Command(CheckDiff)},
            {"-"},
            {QT_TRANSLATE_NOOP("MainMenu", "解存在チェック(&Q)"), "FindAnswer0",
             Command(FindAnswer0Click)},
            {"-"},
            {QT_TRANSLATE_NOOP("MainMenu", "バックトレース(&T)"), "Trace", Command(TraceClick)},
            {QT_TRANSLATE_NOOP("MainMenu", "リドゥ(&R)"), "Redo", Command(RedoClick)},
            {QT_TRANSLATE_NOOP("MainMenu", "確定手の一括配置(&K)"), "PlaceSingles",
             KeyCommand("PlaceSingles")},
            {QT_TRANSLATE_NOOP("MainMenu", "マニュアルの全数字を開く(&M)"), "OpenAllBlocks",
             KeyCommand("OpenAllBlocks")},
            {QT_TRANSLATE_NOOP("MainMenu", "ブロック上位ランク修正数(&B)"),
             "RankCorrection",
             {},
             RankCorrectionItems()},
            {"-"},
            {QT_TRANSLATE_NOOP("MainMenu", "シャッフル(&S)"), "shaflle", Command(shaflleClick)},
            {"-"},
            {QT_TRANSLATE_NOOP("MainMenu", "オプション(&O)"), "Option1",
             [this] { Option1Click(); }},
        });
    AddLanguageMenu(options);
    AddMenu(
        QT_TRANSLATE_NOOP("MenuBar", "設問生成(&G)"),
        {
            {QT_TRANSLATE_NOOP("MainMenu", "生成(基本)(&B)"), "GenBase", Command(GenBaseClick)},
            {QT_TRANSLATE_NOOP("MainMenu", "生成(技Ｌ)(&L)"), "GenL1", Command(GenL1Click)},
            {QT_TRANSLATE_NOOP("MainMenu", "生成(技Ｈ)(&H)"), "GenH1", Command(GenH1Click)},
            {QT_TRANSLATE_NOOP("MainMenu", "技指定生成(&T)…"), "GenTechnique",
             [this] { GenTechniqueMenuClick(); }},
            {"-"},
            {QT_TRANSLATE_NOOP("MainMenu", "初期配置90(&S)"), "QHaichi", Command(QHaichiClick)},
            {QT_TRANSLATE_NOOP("MainMenu", "初期配置180(&R)"), "QHaichi18",
             Command(QHaichi18Click)},
            {QT_TRANSLATE_NOOP("MainMenu", "初期配置L4(&Q)"), "L4Q1", Command(HaitiL4Click)},
            {QT_TRANSLATE_NOOP("MainMenu", "初期配置L2(&D)"), "L2D1", Command(HaitiL2Click)},
            {"-"},
            {QT_TRANSLATE_NOOP("MainMenu", "生成 消去法(&E)"), "GenElimi", Command(GenElimiClick)},
            {"-"},
            {QT_TRANSLATE_NOOP("MainMenu", "数値交換(&C)"), "ChangeNum", Command(ChangeNumClick)},
        });
    AddMenu(
        QT_TRANSLATE_NOOP("MenuBar", "ヘルプ(&H)"),
        {
            {QT_TRANSLATE_NOOP("MainMenu", "ヘルプ(&H)"), "help", Command(helpClick)},
            {QT_TRANSLATE_NOOP("MainMenu", "ヘルプ(技)(&T)"), "HelpWaza", Command(HelpWazaClick)},
            {QT_TRANSLATE_NOOP("MainMenu", "解法の手引き(&K)"), "Kaihou", Command(KaihouClick)},
            {"-"},
            {QT_TRANSLATE_NOOP("MainMenu", "バージョン(&V)"), "version", Command(versionClick)},
        });

    // Needs every menu in place, the language submenu included, so it follows the last AddMenu.
    ShowMenuKeys(bar);
    // findChildren searches recursively, so the nested rank and language submenus get the font
    // too.
    for (QMenu* menu : bar.findChildren<QMenu*>()) UseOneLatinFace(*menu);
    // The items are looked up in the order of BlockMenuModes and AnswerMenuModes. Both arrays must
    // be filled before ShowModeMarks, which dereferences every pointer in them.
    blockItems_ = {&ActionNamed("NoBlock"), &ActionNamed("BlockBase"), &ActionNamed("WazaBlock"),
                   &ActionNamed("Manual")};
    answerItems_ = {&ActionNamed("NoAnswer"), &ActionNamed("OneAnswer"), &ActionNamed("AllAnswer")};
    ShowModeMarks(window.BoardTables());
}

// The menu starts with an empty title and gets its caption through its action, so that Retranslate
// can treat menus and items alike. The menu bar owns the menu, and the reference stays valid as
// long as the bar keeps it.
QMenu& MainMenu::AddMenu(const char* caption, std::initializer_list<Item> items) {
    QMenu& menu = *window_.menuBar()->addMenu(QString());
    SetCaption(*menu.menuAction(), "MenuBar", caption);
    AddItems(menu, items);
    return menu;
}

void MainMenu::AddLanguageMenu(QMenu& options) {
    options.addSeparator();
    QMenu& languages = *options.addMenu(QString());
    languages.menuAction()->setObjectName(QStringLiteral("Language"));
    SetCaption(*languages.menuAction(), "MainMenu",
               QT_TRANSLATE_NOOP("MainMenu", "言語 / Language"));
    // Each language by its own name, the same in every language.
    const std::tuple<Language, const char*, const char*> choices[] = {
        {Language::Japanese, "日本語", "LanguageJapanese"},
        {Language::English, "English", "LanguageEnglish"}};
    // The bound is the size of languageItems_, so `choices` must have at least as many entries; a
    // further language needs both enlarged.
    for (std::size_t i = 0; i < languageItems_.size(); ++i) {
        const auto& [language, name, component] = choices[i];
        QAction& item = *languages.addAction(QString::fromUtf8(name));
        item.setObjectName(QString::fromLatin1(component));
        item.setCheckable(true);
        // An action group is exclusive by default: checking one language unchecks the other.
        languageGroup_.addAction(&item);
        // Connected to triggered, not toggled: the setChecked calls of ShowLanguage emit only
        // toggled, so marking the current language does not choose it again. The init capture
        // copies the language, because `choices` ends with this function.
        QObject::connect(&item, &QAction::triggered,
                         [this, language = language] { window_.ChooseLanguage(language); });
        languageItems_[i] = {&item, language};
    }
    // Comes after the loop, since it goes through every pointer of languageItems_.
    ShowLanguage();
}

// Only the pointers to context and caption are stored, so both must outlive the menu, as string
// literals do. Call it once for each action, or Retranslate words that action more than once.
void MainMenu::SetCaption(QAction& action, const char* context, const char* caption) {
    // translate returns the source text when the catalogue has no entry, so a caption without a
    // translation appears in Japanese, and "&3" stays "&3".
    action.setText(QCoreApplication::translate(context, caption));
    captions_.push_back({&action, context, caption});
}

void MainMenu::Retranslate() {
    for (const Caption& caption : captions_) {
        caption.action->setText(QCoreApplication::translate(caption.context, caption.source));
    }
    // The loop has replaced the whole text of each action, so this step is repeated after it, as
    // after the first build.
    ShowMenuKeys(*window_.menuBar());
    ShowLanguage();
}

// The mark follows CurrentLanguage rather than the last click, so it is also right when the
// language was set at start-up.
void MainMenu::ShowLanguage() {
    for (const auto& [item, language] : languageItems_) {
        item->setChecked(language == CurrentLanguage());
    }
}

// Sorts each item into one of three kinds, tested in this order: separator, submenu, plain item. A
// submenu's own items go through the same method, so tables may nest to any depth.
void MainMenu::AddItems(QMenu& menu, const std::vector<Item>& items) {
    for (const Item& item : items) {
        // The string_view compares the characters; == on the two pointers would compare addresses.
        if (std::string_view(item.caption) == "-") {
            menu.addSeparator();
            continue;
        }
        if (!item.submenu.empty()) {
            QMenu& submenu = *menu.addMenu(QString());
            SetCaption(*submenu.menuAction(), "MainMenu", item.caption);
            submenu.menuAction()->setObjectName(QString::fromLatin1(item.component));
            AddItems(submenu, item.submenu);
            continue;
        }
        QAction& action = *menu.addAction(QString());
        SetCaption(action, "MainMenu", item.caption);
        action.setObjectName(QString::fromLatin1(item.component));
        // An empty std::function converts to false, which greys the item out.
        action.setEnabled(static_cast<bool>(item.handler));
        // The connection holds its own copy of the handler, so the item table may end after the
        // build. Handlers made here capture this MainMenu, which must therefore stay at its
        // address while its items can be triggered.
        if (item.handler) QObject::connect(&action, &QAction::triggered, item.handler);
    }
}

// RunCommand does nothing until the window has started. Afterwards it runs the procedure on the
// window's bench and then refreshes the radio marks.
std::function<void()> MainMenu::Command(void (*procedure)(Workbench&)) {
    return [this, procedure] { window_.RunCommand(procedure); };
}

// The key is looked up once, while the menu is built, and the handler keeps only the resulting
// code and shift state. The component must have an entry in the menu keys, because the result of
// MenuKeyOf is dereferenced directly.
std::function<void()> MainMenu::KeyCommand(const char* component) {
    const QKeyCombination combination = MenuKeyOf(component)->key;
    // The 0 says that no physical key is known, so a shifted digit is resolved by the US layout.
    const int key = CommandKeyCode(combination.key(), combination.keyboardModifiers(), 0);
    // A menu choice counts as made with no mouse button held, whereas a real key press passes the
    // buttons held on the board.
    const ShiftState shift = ShiftStateOf(combination.keyboardModifiers(), Qt::NoButton);
    return [this, key, shift] {
        window_.RunCommand([key, shift](Workbench& w) { FormKeyDown(w, key, shift); });
    };
}

// Builds six items whose caption, component and value share the index: n = 3 gives "&3",
// "RankCorrection3" and a question about 3. They call AskRankCorrection directly instead of going
// through KeyCommand.
std::vector<MainMenu::Item> MainMenu::RankCorrectionItems() {
    static constexpr const char* Captions[] = {"&0", "&1", "&2", "&3", "&4", "&5"};
    static constexpr const char* Components[] = {"RankCorrection0", "RankCorrection1",
                                                 "RankCorrection2", "RankCorrection3",
                                                 "RankCorrection4", "RankCorrection5"};
    std::vector<Item> items;
    for (int n = 0; n <= 5; ++n) {
        items.push_back({Captions[n], Components[n], [this, n] {
                             window_.RunCommand([n](Workbench& w) { AskRankCorrection(w, n); });
                         }});
    }
    return items;
}

// Searches all descendants of the menu bar and takes the first match, so the name must be unique
// and already given to an item by AddItems or AddLanguageMenu.
QAction& MainMenu::ActionNamed(const char* component) {
    return *window_.menuBar()->findChild<QAction*>(QString::fromLatin1(component));
}

// MainWindow calls this after each procedure it runs, so the marks follow the tables however the
// mode was changed, by menu, key or mouse.
void MainMenu::ShowModeMarks(const Tables& t) {
    // These checks catch a differing number of modes and items, but not a differing order.
    static_assert(BlockMenuModes.size() == std::tuple_size_v<decltype(blockItems_)>);
    static_assert(AnswerMenuModes.size() == std::tuple_size_v<decltype(answerItems_)>);
    // With BlockModeMark at Technique, index 2 (WazaBlock) gets image 1 and indexes 0, 1 and 3 get
    // image 0.
    for (std::size_t i = 0; i < blockItems_.size(); ++i)
        blockItems_[i]->setIcon(RadioImage(t.BlockModeMark == BlockMenuModes[i] ? 1 : 0));
    for (std::size_t i = 0; i < answerItems_.size(); ++i)
        answerItems_[i]->setIcon(RadioImage(t.AnswerModeMark == AnswerMenuModes[i] ? 1 : 0));
}

void MainMenu::ColoringClick() {
    // exec returns only when the dialog closes, so the command counts as running meanwhile and
    // MainWindow::Paint skips its full redraw. The board is redrawn here afterwards, however the
    // dialog was closed.
    window_.RunCommand([this](Workbench& w) {
        colouringDialog_.exec();
        RedrawBoard(w);
    });
}

void MainMenu::UnitAnalysisClick() {
    // The bench parameter is unused: the dialog received the tables and its record when it was
    // constructed.
    window_.RunCommand([this](Workbench&) { unitAnalysisDialog_.exec(); });
}

void MainMenu::Option1Click() {
    // The dialog was constructed on this same options record. It must be filled from the tables
    // before exec, or the dialog would start from old values, and ApplyOptionCopies then takes the
    // copies as the dialog left them. The result of exec is not used.
    window_.RunCommand([this](Workbench& w) {
        FillOptionCopies(w.t, w.dialogs.options);
        optionsDialog_.exec();
        ApplyOptionCopies(w, w.dialogs.options);
    });
}

void MainMenu::GenTechniqueMenuClick() {
    window_.RunCommand([this](Workbench& w) {
        // When Choose returns false nothing is generated. Otherwise the generation reads the
        // technique from the record the dialog was constructed on.
        if (techniqueDialog_.Choose()) GenTechniqueClick(w, w.dialogs.practiceTechnique);
    });
}

}  // namespace kz::qt
