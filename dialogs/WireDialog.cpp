#include "dialogs/WireDialog.h"

#include "app/WireDialogLogic.h"
#include "chains/Wires.h"
#include "dialogs/DialogParts.h"

namespace kz::dialogs {
namespace {

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QStringList Items(std::initializer_list<const char*> captions) {
    QStringList items;
    for (const char* caption : captions) items.push_back(Text(caption));
    return items;
}

}  // namespace

WireDialog::WireDialog(QWidget& mainWindow, Tables& t)
    : QDialog(&mainWindow),
      mainWindow_(mainWindow),
      t_(t),
      radioGroup1_(Text("ラベル数字"),
                   Items({"１", "４", "７", "２", "５", "８", "３", "６", "９"}), 3),
      radioGroup2_(
          Text("色選択"),
          Items({"赤色", "ピンク", "茶色", "青色", "緑色", "黒色", "紫色", "橙色", "青緑"}), 3),
      radioGroup3_(Text("線種"), Items({"実線", "破線", "鎖線"})),
      radioGroup4_(Text("線幅"), Items({"太", "中", "細"})),
      radioGroup5_(Text("直線/弧"), Items({"直線", "右弧", "左弧"})),
      tuika_(Text("追加")),
      shusei_(Text("修正")),
      shoukyo_(Text("消去")),
      modoru_(Text("戻る")),
      pShoukyo_(Text("パス消去")),
      allShoukyo_(Text("全て消去")) {
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(Text("リンク配線設定"));
    setFont(DialogFont(12, true));
    setFixedSize(354, 400);

    MakeHeadingPanel(panel1_, Text("リンク配線のプロパティ"));
    Place(*this, panel1_, "Panel1", QRect(16, 8, 305, 25));
    Place(*this, radioGroup1_, "RadioGroup1", QRect(16, 48, 129, 89));
    Place(*this, radioGroup2_, "RadioGroup2", QRect(152, 48, 169, 89));
    Place(*this, radioGroup3_, "RadioGroup3", QRect(16, 160, 81, 89));
    Place(*this, radioGroup4_, "RadioGroup4", QRect(128, 160, 81, 89));
    Place(*this, radioGroup5_, "RadioGroup5", QRect(240, 160, 81, 89));
    Place(*this, tuika_, "Tuika", QRect(16, 272, 81, 25));
    Place(*this, shusei_, "Shusei", QRect(128, 272, 81, 25));
    Place(*this, shoukyo_, "Shoukyo", QRect(240, 272, 81, 25));
    Place(*this, modoru_, "Modoru", QRect(16, 320, 81, 25));
    Place(*this, pShoukyo_, "PShoukyo", QRect(128, 320, 81, 25));
    Place(*this, allShoukyo_, "AllShoukyo", QRect(240, 320, 81, 25));

    radioGroup1_.SetItemIndex(0);
    radioGroup2_.SetItemIndex(0);
    radioGroup3_.SetItemIndex(0);
    radioGroup4_.SetItemIndex(1);
    radioGroup5_.SetItemIndex(0);
    radioGroup1_.OnClick([this] { RefreshWireDialog(); });
    for (RadioGroup* group : {&radioGroup2_, &radioGroup3_, &radioGroup4_, &radioGroup5_}) {
        group->OnClick([this] { ReadChoices(); });
    }
    connect(&tuika_, &QPushButton::clicked, this, [this] { CloseAfter(AddWire); });
    connect(&shusei_, &QPushButton::clicked, this, [this] { CloseAfter(ModifyWire); });
    connect(&shoukyo_, &QPushButton::clicked, this, [this] { CloseAfter(EraseWire); });
    connect(&pShoukyo_, &QPushButton::clicked, this, [this] { CloseAfter(ErasePathWires); });
    connect(&allShoukyo_, &QPushButton::clicked, this,
            [this] { CloseAfter([](Tables& t) { ClearAllWires(t); }); });
    connect(&modoru_, &QPushButton::clicked, this, [this] { reject(); });
}

void WireDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void WireDialog::FormActivate() {
    PlaceBesideMainWindow(*this, mainWindow_);
    t_.CurrentWire = 0;
    ReadChoices();
    RefreshWireDialog();
}

void WireDialog::ReadChoices() {
    ReadWireChoices(t_, radioGroup2_.ItemIndex(), radioGroup3_.ItemIndex(),
                    radioGroup4_.ItemIndex(), radioGroup5_.ItemIndex());
}

void WireDialog::RefreshWireDialog() {
    const WireDialogButtons buttons = kz::RefreshWireDialog(t_, radioGroup1_.ItemIndex());
    tuika_.setEnabled(buttons.tuika);
    shusei_.setEnabled(buttons.shusei);
    shoukyo_.setEnabled(buttons.shoukyo);
    pShoukyo_.setEnabled(buttons.pShoukyo);
}

void WireDialog::CloseAfter(void (*action)(Tables&)) {
    // Add and modify read the look again, as the dialog shows it now.
    ReadChoices();
    action(t_);
    accept();
}

}  // namespace kz::dialogs
