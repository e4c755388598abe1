#include "dialogs/OptionsDialog.h"

#include "app/commands/OptionsExchange.h"
#include "dialogs/DialogParts.h"

namespace kz::dialogs {
namespace {

struct CheckBoxOption {
    const char* name;
    const char* caption;
    int left;
    int top;
    int copy;
};

// In the order the dialog shows them, group by group.
constexpr std::array<CheckBoxOption, OptionsDialog::CheckBoxCount> CheckBoxOptions{{
    {"HyoujiSuu", "入力候補数字の表示", 16, 48, CopyShowCandidates},
    {"HyoujiBk", "ブロック情報の表示", 16, 72, CopyShowBlockInfo},
    {"Houkou1", "ブロック, 数字の横方向配置", 16, 96, CopyHorizontalLayout},
    {"Koukando", "ブロック抽出の高感度化", 16, 120, CopyHighSensitivity},
    {"WazaH", "生成(技Ｈ) Rank7の組込", 16, 192, CopyWazaHRank7},
    {"IniUniForm", "初期配置の均一化", 16, 216, CopyUniformInitial},
    {"XcSakugen", "不要ループ非表示", 16, 368, CopyXcycleHideRedundant},
    {"XcGroup", "グルーピング機能組込", 16, 392, CopyXcycleGrouping},
    {"NLpSakugen", "不要ループ非表示", 208, 368, CopyNiceLoopHideRedundant},
}};

// The one check box of the Nice-loop group comes last.
constexpr std::size_t NiceLoopCheckBox = CheckBoxOptions.size() - 1;

}  // namespace

OptionsDialog::OptionsDialog(QWidget& mainWindow, OptionCopies& copies)
    : QDialog(&mainWindow),
      mainWindow_(mainWindow),
      copies_(copies),
      panelSizeGroup_(Text("パネルサイズ"), {Text("小"), Text("中"), Text("大"), Text("特大")}),
      givensCountGroup_(Text("初期配置マス自動生成数"), {Text("20～27マス"), Text("28～35マス")},
                        2),
      techniqueChoiceGroup_(Text("生成(技Ｌ) 技選択"),
                            {Text("標準"), Text("同盟系"), Text("Fish系"), Text("同盟系, Fish系")}),
      okButton_(Text("OK")) {
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(Text("オプション設定"));
    setFont(DialogFont(12, true));
    setFixedSize(409, 496);

    auto checkBox = [this](std::size_t i) {
        const CheckBoxOption& option = CheckBoxOptions[i];
        checkBoxes_[i].setText(Text(option.caption));
        Place(*this, checkBoxes_[i], option.name, QRect(option.left, option.top, 0, 0));
    };
    auto lineEdit = [this](QLineEdit& edit, const char* name, int left) {
        edit.setFont(DialogFont(16, true));
        Place(*this, edit, name, QRect(left, 336, 33, 24));
    };

    MakeHeadingPanel(displayHeading_, Text("表示"));
    Place(*this, displayHeading_, "Hyouji", QRect(16, 16, 361, 25));
    for (std::size_t i = 0; i < 4; ++i) checkBox(i);
    Place(*this, panelSizeGroup_, "PanelSize", QRect(248, 48, 129, 89));

    MakeHeadingPanel(generationHeading_, Text("設問生成"));
    Place(*this, generationHeading_, "Seisei", QRect(16, 160, 361, 25));
    for (std::size_t i = 4; i < 6; ++i) checkBox(i);
    Place(*this, givensCountGroup_, "HaitiSuu", QRect(16, 240, 209, 41));
    Place(*this, techniqueChoiceGroup_, "WazaL", QRect(248, 192, 129, 89));

    MakeHeadingPanel(xcycleHeading_, Text("X-cycle検出"));
    Place(*this, xcycleHeading_, "XcycleOp", QRect(16, 304, 169, 25));
    MakeFramedPanel(xcycleLinksLabel_, Text("最大リンク数 (4～18)"));
    Place(*this, xcycleLinksLabel_, "LinkSuu", QRect(16, 336, 129, 25));
    lineEdit(xcycleLinksEdit_, "LinkNo", 152);
    for (std::size_t i = 6; i < NiceLoopCheckBox; ++i) checkBox(i);

    MakeHeadingPanel(niceLoopHeading_, Text("NiceLoop検出"));
    Place(*this, niceLoopHeading_, "NiceLoopOp", QRect(208, 304, 169, 25));
    MakeFramedPanel(niceLoopLinksLabel_, Text("最大リンク数 (4～18)"));
    Place(*this, niceLoopLinksLabel_, "NLpLinkSuu", QRect(208, 336, 129, 25));
    lineEdit(niceLoopLinksEdit_, "NLpLinkNo", 344);
    checkBox(NiceLoopCheckBox);

    Place(*this, okButton_, "OK", QRect(152, 424, 97, 25));
    connect(&okButton_, &QPushButton::clicked, this, [this] { OKClick(); });
}

void OptionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void OptionsDialog::FormActivate() {
    PlaceBesideMainWindow(*this, mainWindow_);
    panelSizeGroup_.SetItemIndex(copies_[CopyPanelSize]);
    for (std::size_t i = 0; i < CheckBoxOptions.size(); ++i) {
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
        copies_[CheckBoxOptions[i].copy] = checkBoxes_[i].isChecked() ? 1 : 0;
    }
    copies_[CopyWazaLChoice] = techniqueChoiceGroup_.ItemIndex();
    copies_[CopyInitialCountRange] = givensCountGroup_.ItemIndex();
    copies_[CopyXcycleMaxLinks] = LinkCountFromText(xcycleLinksEdit_.text().toStdString());
    copies_[CopyNiceLoopMaxLinks] = LinkCountFromText(niceLoopLinksEdit_.text().toStdString());
    accept();
}

}  // namespace kz::dialogs
