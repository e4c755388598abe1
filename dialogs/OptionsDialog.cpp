/*
 * Edits a set of option copies through check boxes, radio groups and two line edits. One table
 * ties each check box to its caption, position and slot in the copies, and the same index is used
 * to place, load and store it. FormActivate loads the controls whenever the dialog is shown, so
 * edits abandoned through the close box are overwritten at the next showing. OKClick writes
 * everything back before it accepts.
 */
#include "dialogs/OptionsDialog.h"

#include "app/commands/OptionsExchange.h"
#include "dialogs/DialogParts.h"

namespace kz::dialogs {
namespace {

// One check box: its object name, its caption's source text, its top left corner in the Japanese
// layout, and in copy the index of its value in OptionCopies. There is no size, because the box
// takes the size of its text.
struct CheckBoxOption {
    const char* name;
    const char* caption;
    int left;
    int top;
    int copy;
};

// In the order the dialog shows them, group by group.
constexpr std::array<CheckBoxOption, OptionsDialog::CheckBoxCount> CheckBoxOptions{{
    {"HyoujiSuu", QT_TRANSLATE_NOOP("Dialogs", "入力候補数字の表示"), 16, 48, CopyShowCandidates},
    {"HyoujiBk", QT_TRANSLATE_NOOP("Dialogs", "ブロック情報の表示"), 16, 72, CopyShowBlockInfo},
    {"Houkou1", QT_TRANSLATE_NOOP("Dialogs", "ブロック, 数字の横方向配置"), 16, 96,
     CopyHorizontalLayout},
    {"Koukando", QT_TRANSLATE_NOOP("Dialogs", "ブロック抽出の高感度化"), 16, 120,
     CopyHighSensitivity},
    {"WazaH", QT_TRANSLATE_NOOP("Dialogs", "生成(技Ｈ) Rank7の組込"), 16, 192, CopyWazaHRank7},
    {"IniUniForm", QT_TRANSLATE_NOOP("Dialogs", "初期配置の均一化"), 16, 216, CopyUniformInitial},
    {"XcSakugen", QT_TRANSLATE_NOOP("Dialogs", "不要ループ非表示"), 16, 368,
     CopyXcycleHideRedundant},
    {"XcGroup", QT_TRANSLATE_NOOP("Dialogs", "グルーピング機能組込"), 16, 392, CopyXcycleGrouping},
    {"NLpSakugen", QT_TRANSLATE_NOOP("Dialogs", "不要ループ非表示"), 208, 368,
     CopyNiceLoopHideRedundant},
}};

// The dialog size that the coordinates in the table and the constructor are meant for.
constexpr QSize OptionsJapaneseSize{409, 496};

// The index of the chosen item is itself the stored value, so the order of these lists is part of
// the option's meaning: choosing the third panel size stores 2. Adding an item anywhere but at the
// end would change what existing values select.
constexpr const char* PanelSizeItems[] = {
    QT_TRANSLATE_NOOP("Dialogs", "小"), QT_TRANSLATE_NOOP("Dialogs", "中"),
    QT_TRANSLATE_NOOP("Dialogs", "大"), QT_TRANSLATE_NOOP("Dialogs", "特大")};
constexpr const char* GivensCountItems[] = {QT_TRANSLATE_NOOP("Dialogs", "20～27マス"),
                                            QT_TRANSLATE_NOOP("Dialogs", "28～35マス")};
constexpr const char* TechniqueChoiceItems[] = {
    QT_TRANSLATE_NOOP("Dialogs", "標準"), QT_TRANSLATE_NOOP("Dialogs", "同盟系"),
    QT_TRANSLATE_NOOP("Dialogs", "Fish系"), QT_TRANSLATE_NOOP("Dialogs", "同盟系, Fish系")};

// The one check box of the Nice-loop group comes last.
constexpr std::size_t NiceLoopCheckBox = CheckBoxOptions.size() - 1;

}  // namespace

// Keeps references to the main window and the copies, so both have to outlive the dialog. The
// controls stay without option values until the first showing.
OptionsDialog::OptionsDialog(QWidget& mainWindow, OptionCopies& copies)
    : QDialog(&mainWindow),
      mainWindow_(mainWindow),
      copies_(copies),
      panelSizeGroup_(QT_TRANSLATE_NOOP("Dialogs", "パネルサイズ"), PanelSizeItems),
      givensCountGroup_(QT_TRANSLATE_NOOP("Dialogs", "初期配置マス自動生成数"), GivensCountItems,
                        2),
      techniqueChoiceGroup_(QT_TRANSLATE_NOOP("Dialogs", "生成(技Ｌ) 技選択"),
                            TechniqueChoiceItems) {
    setObjectName(QStringLiteral("TForm5"));
    SetSourceText(*this, QT_TRANSLATE_NOOP("Dialogs", "オプション設定"));
    setFont(DialogFont(12, true));
    SetSourceText(okButton_, QT_TRANSLATE_NOOP("Dialogs", "OK"));

    // The caption is set before Place because the zero size makes Place fit the box to the text it
    // has at that moment.
    auto checkBox = [this](std::size_t i) {
        const CheckBoxOption& option = CheckBoxOptions[i];
        SetSourceText(checkBoxes_[i], option.caption);
        Place(*this, checkBoxes_[i], option.name, QRect(option.left, option.top, 0, 0));
    };
    // Both link count fields share one row and size and differ only in their left edge.
    auto lineEdit = [this](QLineEdit& edit, const char* name, int left) {
        edit.setFont(DialogFont(16, true));
        Place(*this, edit, name, QRect(left, 336, 33, 24));
    };

    MakeHeadingPanel(displayHeading_, QT_TRANSLATE_NOOP("Dialogs", "表示"));
    Place(*this, displayHeading_, "Hyouji", QRect(16, 16, 361, 25));
    // The loops here and below split the table by position: rows 0 to 3 are display options, 4 and
    // 5 generation, 6 and 7 X-cycle, and the last one Nice-loop. A row inserted in the middle
    // means adjusting these bounds, and a row that no loop covers would never become a child of
    // the dialog.
    for (std::size_t i = 0; i < 4; ++i) checkBox(i);
    Place(*this, panelSizeGroup_, "PanelSize", QRect(248, 48, 129, 89));

    MakeHeadingPanel(generationHeading_, QT_TRANSLATE_NOOP("Dialogs", "設問生成"));
    Place(*this, generationHeading_, "Seisei", QRect(16, 160, 361, 25));
    for (std::size_t i = 4; i < 6; ++i) checkBox(i);
    Place(*this, givensCountGroup_, "HaitiSuu", QRect(16, 240, 209, 41));
    Place(*this, techniqueChoiceGroup_, "WazaL", QRect(248, 192, 129, 89));

    MakeHeadingPanel(xcycleHeading_, QT_TRANSLATE_NOOP("Dialogs", "X-cycle検出"));
    Place(*this, xcycleHeading_, "XcycleOp", QRect(16, 304, 169, 25));
    MakeFramedPanel(xcycleLinksLabel_, QT_TRANSLATE_NOOP("Dialogs", "最大リンク数 (4～18)"));
    Place(*this, xcycleLinksLabel_, "LinkSuu", QRect(16, 336, 129, 25));
    lineEdit(xcycleLinksEdit_, "LinkNo", 152);
    // With nine rows NiceLoopCheckBox is 8, so this places rows 6 and 7 and leaves the last for
    // its own heading.
    for (std::size_t i = 6; i < NiceLoopCheckBox; ++i) checkBox(i);

    MakeHeadingPanel(niceLoopHeading_, QT_TRANSLATE_NOOP("Dialogs", "NiceLoop検出"));
    Place(*this, niceLoopHeading_, "NiceLoopOp", QRect(208, 304, 169, 25));
    MakeFramedPanel(niceLoopLinksLabel_, QT_TRANSLATE_NOOP("Dialogs", "最大リンク数 (4～18)"));
    Place(*this, niceLoopLinksLabel_, "NLpLinkSuu", QRect(208, 336, 129, 25));
    lineEdit(niceLoopLinksEdit_, "NLpLinkNo", 344);
    checkBox(NiceLoopCheckBox);

    Place(*this, okButton_, "OK", QRect(152, 424, 97, 25));
    // Runs once everything is placed, since a check box's room depends on the neighbours in its
    // rows.
    FitToTexts(*this, OptionsJapaneseSize);
    connect(&okButton_, &QPushButton::clicked, this, [this] { OKClick(); });
}

void OptionsDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    FollowLanguageChange(*this, *event, OptionsJapaneseSize);
}

void OptionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void OptionsDialog::FormActivate() {
    PlaceBesideMainWindow(*this, mainWindow_);
    // A copy outside the items leaves the group without a choice, as SetItemIndex clears it then.
    panelSizeGroup_.SetItemIndex(copies_[CopyPanelSize]);
    for (std::size_t i = 0; i < CheckBoxOptions.size(); ++i) {
        // Only the value 1 shows as checked; any other value appears unchecked and is stored as 0
        // on OK.
        checkBoxes_[i].setChecked(copies_[CheckBoxOptions[i].copy] == 1);
    }
    techniqueChoiceGroup_.SetItemIndex(copies_[CopyWazaLChoice]);
    givensCountGroup_.SetItemIndex(copies_[CopyInitialCountRange]);
    xcycleLinksEdit_.setText(QString::number(copies_[CopyXcycleMaxLinks]));
    niceLoopLinksEdit_.setText(QString::number(copies_[CopyNiceLoopMaxLinks]));
}

void OptionsDialog::OKClick() {
    copies_[CopyPanelSize] = panelSizeGroup_.ItemIndex();
    for (std::size_t i = 0; i < CheckBoxOptions.size(); ++i) {
        // Writes exactly 0 or 1, the form that FormActivate compares against.
        copies_[CheckBoxOptions[i].copy] = checkBoxes_[i].isChecked() ? 1 : 0;
    }
    copies_[CopyWazaLChoice] = techniqueChoiceGroup_.ItemIndex();
    copies_[CopyInitialCountRange] = givensCountGroup_.ItemIndex();
    // The fields have no validator here, so the raw text goes to LinkCountFromText and its result
    // is what the copy receives. The number may therefore differ from the typed text, and the next
    // showing displays the stored one.
    copies_[CopyXcycleMaxLinks] = LinkCountFromText(xcycleLinksEdit_.text().toStdString());
    copies_[CopyNiceLoopMaxLinks] = LinkCountFromText(niceLoopLinksEdit_.text().toStdString());
    // Comes last, so the copies are complete by the time the dialog reports acceptance.
    accept();
}

}  // namespace kz::dialogs
