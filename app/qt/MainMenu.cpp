#include "app/qt/MainMenu.h"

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
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    painter.setBrush(Qt::white);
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

    AddMenu("ファイル(&F)",
            {
                {"全て新規(&N)", "AllReset", Command(AllResetClick)},
                {"解答クリア(&C)", "Reset1", Command(Reset1Click)},
                {"-"},
                {"設問の設定(&F)", "AnsSet", Command(AnsSetClick)},
                {"設問の解除(&R)", "AnsReset", Command(AnsResetClick)},
                {"問題の貼り付け(&V)", "PasteQuestion", Command(PasteQuestionClick)},
                {"盤面のコピー(&K)", "CopyBoard", KeyCommand("CopyBoard")},
                {"問題の1行コピー(&L)", "CopyQuestionLine", KeyCommand("CopyQuestionLine")},
                {"-"},
                {"開く(&O)", "Open1", Command(Open1Click)},
                {"問題集を開く(&B)…", "OpenCollection", Command(OpenCollectionClick)},
                {"問題集の次の問題(&J)", "NextPuzzle", KeyCommand("NextPuzzle")},
                {"問題集の前の問題(&U)", "PreviousPuzzle", KeyCommand("PreviousPuzzle")},
                {"名前を付けて保存(&A)", "SaveAs1", Command(SaveAs1Click)},
                {"-"},
                {"継続ファイルを開く(&I)", "OpenContinuation", KeyCommand("OpenContinuation")},
                {"継続ファイルの保存(&W)", "SaveContinuation", KeyCommand("SaveContinuation")},
                {"解説の書き出し(&E)…", "ExportWalkthrough", Command(ExportWalkthroughClick)},
                {"-"},
                {"印刷(&P)", "PrintG", Command(PrintGClick)},
                {"-"},
                {"継続終了(&S)", "TempEnd", Command(TempEndClick)},
                {"終了(&X)", "Exit1", Command(Exit1Click)},
            });
    AddMenu("表示(&V)", {
                            {"ブロック", "N9"},
                            {"    非表示(&Z)", "NoBlock", Command(NoBlockClick)},
                            {"    表示(基本)(&B)", "BlockBase", Command(BlockBaseClick)},
                            {"    表示(技)(&T)", "WazaBlock", Command(WazaBlockClick)},
                            {"    マニュアル(&M)", "Manual", Command(ManualClick)},
                            {"-"},
                            {"次の確定手", "N13"},
                            {"    非表示(&0)", "NoAnswer", Command(NoAnswerClick)},
                            {"    １手表示(&1)", "OneAnswer", Command(OneAnswerClick)},
                            {"    全て表示(&A)", "AllAnswer", Command(AllAnswerClick)},
                            {"-"},
                            {"条件着色(&C)", "Coloring", [this] { ColoringClick(); }},
                            {"-"},
                            {"ユニット内分析(&U)", "UnitAnalysis", [this] { UnitAnalysisClick(); }},
                            {"罫線の色切替(&G)", "GridColour", KeyCommand("GridColour")},
                            {"-"},
                            {"B/B Plot(&P)", "BBPlot1", Command(BBplotClick)},
                            {"-"},
                            {"X-cycle検出(&X)", "Xcycle0", Command(Xcycle0Click)},
                            {"-"},
                            {"Nice Loop検出(&N)", "NiceLoopM", Command(NiceLoopMClick)},
                            {"全リンク消去(&W)", "ClearLinks", KeyCommand("ClearLinks")},
                        });
    AddMenu("オプション(&O)",
            {
                {"解のチェック(&A)", "AnsCheck", Command(AnsCheckClick)},
                {"-"},
                {"難易度チェック(&D)", "Difficulty", Command(CheckDiff)},
                {"-"},
                {"解存在チェック(&Q)", "FindAnswer0", Command(FindAnswer0Click)},
                {"-"},
                {"バックトレース(&T)", "Trace", Command(TraceClick)},
                {"リドゥ(&R)", "Redo", Command(RedoClick)},
                {"確定手の一括配置(&K)", "PlaceSingles", KeyCommand("PlaceSingles")},
                {"マニュアルの全数字を開く(&M)", "OpenAllBlocks", KeyCommand("OpenAllBlocks")},
                {"ブロック上位ランク修正数(&B)", "RankCorrection", {}, RankCorrectionItems()},
                {"-"},
                {"シャッフル(&S)", "shaflle", Command(shaflleClick)},
                {"-"},
                {"オプション(&O)", "Option1", [this] { Option1Click(); }},
            });
    AddMenu("設問生成(&G)",
            {
                {"生成(基本)(&B)", "GenBase", Command(GenBaseClick)},
                {"生成(技Ｌ)(&L)", "GenL1", Command(GenL1Click)},
                {"生成(技Ｈ)(&H)", "GenH1", Command(GenH1Click)},
                {"技指定生成(&T)…", "GenTechnique", [this] { GenTechniqueMenuClick(); }},
                {"-"},
                {"初期配置90(&S)", "QHaichi", Command(QHaichiClick)},
                {"初期配置180(&R)", "QHaichi18", Command(QHaichi18Click)},
                {"初期配置L4(&Q)", "L4Q1", Command(HaitiL4Click)},
                {"初期配置L2(&D)", "L2D1", Command(HaitiL2Click)},
                {"-"},
                {"生成 消去法(&E)", "GenElimi", Command(GenElimiClick)},
                {"-"},
                {"数値交換(&C)", "ChangeNum", Command(ChangeNumClick)},
            });
    AddMenu("ヘルプ(&H)", {
                              {"ヘルプ(&H)", "help", Command(helpClick)},
                              {"ヘルプ(技)(&T)", "HelpWaza", Command(HelpWazaClick)},
                              {"解法の手引き(&K)", "Kaihou", Command(KaihouClick)},
                              {"-"},
                              {"バージョン(&V)", "version", Command(versionClick)},
                          });

    ShowMenuKeys(bar);
    for (QMenu* menu : bar.findChildren<QMenu*>()) UseOneLatinFace(*menu);
    blockItems_ = {&ActionNamed("NoBlock"), &ActionNamed("BlockBase"), &ActionNamed("WazaBlock"),
                   &ActionNamed("Manual")};
    answerItems_ = {&ActionNamed("NoAnswer"), &ActionNamed("OneAnswer"), &ActionNamed("AllAnswer")};
    ShowModeMarks(window.BoardTables());
}

void MainMenu::AddMenu(const char* caption, std::initializer_list<Item> items) {
    AddItems(*window_.menuBar()->addMenu(QString::fromUtf8(caption)), items);
}

void MainMenu::AddItems(QMenu& menu, const std::vector<Item>& items) {
    for (const Item& item : items) {
        if (std::string_view(item.caption) == "-") {
            menu.addSeparator();
            continue;
        }
        if (!item.submenu.empty()) {
            QMenu& submenu = *menu.addMenu(QString::fromUtf8(item.caption));
            submenu.menuAction()->setObjectName(QString::fromLatin1(item.component));
            AddItems(submenu, item.submenu);
            continue;
        }
        QAction& action = *menu.addAction(QString::fromUtf8(item.caption));
        action.setObjectName(QString::fromLatin1(item.component));
        action.setEnabled(static_cast<bool>(item.handler));
        if (item.handler) QObject::connect(&action, &QAction::triggered, item.handler);
    }
}

std::function<void()> MainMenu::Command(void (*procedure)(Workbench&)) {
    return [this, procedure] { window_.RunCommand(procedure); };
}

std::function<void()> MainMenu::KeyCommand(const char* component) {
    const QKeyCombination combination = MenuKeyOf(component)->key;
    const int key = CommandKeyCode(combination.key(), combination.keyboardModifiers(), 0);
    const ShiftState shift = ShiftStateOf(combination.keyboardModifiers(), Qt::NoButton);
    return [this, key, shift] {
        window_.RunCommand([key, shift](Workbench& w) { FormKeyDown(w, key, shift); });
    };
}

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

QAction& MainMenu::ActionNamed(const char* component) {
    return *window_.menuBar()->findChild<QAction*>(QString::fromLatin1(component));
}

void MainMenu::ShowModeMarks(const Tables& t) {
    static_assert(BlockMenuModes.size() == std::tuple_size_v<decltype(blockItems_)>);
    static_assert(AnswerMenuModes.size() == std::tuple_size_v<decltype(answerItems_)>);
    for (std::size_t i = 0; i < blockItems_.size(); ++i)
        blockItems_[i]->setIcon(RadioImage(t.BlockModeMark == BlockMenuModes[i] ? 1 : 0));
    for (std::size_t i = 0; i < answerItems_.size(); ++i)
        answerItems_[i]->setIcon(RadioImage(t.AnswerModeMark == AnswerMenuModes[i] ? 1 : 0));
}

void MainMenu::ColoringClick() {
    window_.RunCommand([this](Workbench& w) {
        colouringDialog_.exec();
        RedrawBoard(w);
    });
}

void MainMenu::UnitAnalysisClick() {
    window_.RunCommand([this](Workbench&) { unitAnalysisDialog_.exec(); });
}

void MainMenu::Option1Click() {
    window_.RunCommand([this](Workbench& w) {
        FillOptionCopies(w.t, w.dialogs.options);
        optionsDialog_.exec();
        ApplyOptionCopies(w, w.dialogs.options);
    });
}

void MainMenu::GenTechniqueMenuClick() {
    window_.RunCommand([this](Workbench& w) {
        if (techniqueDialog_.Choose()) GenTechniqueClick(w, w.dialogs.practiceTechnique);
    });
}

}  // namespace kz::qt
