#include "dialogs/WireDialog.h"

#include "app/links/WireDialogLogic.h"
#include "chains/Wires.h"
#include "dialogs/DialogParts.h"

namespace kz::dialogs {
namespace {

QStringList Items(std::initializer_list<const char*> captions) {
    QStringList items;
    for (const char* caption : captions) items.push_back(Text(caption));
    return items;
}

}  // namespace

WireDialog::WireDialog(QWidget& mainWindow, Tables& t, WireDialogState& state)
    : QDialog(&mainWindow),
      mainWindow_(mainWindow),
      tables_(t),
      state_(state),
      digitGroup_(Text("ラベル数字"), Items({"１", "４", "７", "２", "５", "８", "３", "６", "９"}),
                  3),
      colourGroup_(
          Text("色選択"),
          Items({"赤色", "ピンク", "茶色", "青色", "緑色", "黒色", "紫色", "橙色", "青緑"}), 3),
      lineStyleGroup_(Text("線種"), Items({"実線", "破線", "鎖線"})),
      lineWidthGroup_(Text("線幅"), Items({"太", "中", "細"})),
      shapeGroup_(Text("直線/弧"), Items({"直線", "右弧", "左弧"})),
      addButton_(Text("追加")),
      changeButton_(Text("修正")),
      eraseButton_(Text("消去")),
      backButton_(Text("戻る")),
      erasePathButton_(Text("パス消去")),
      eraseAllButton_(Text("全て消去")) {
    setObjectName(QStringLiteral("TForm4"));
    setWindowTitle(Text("リンク配線設定"));
    setFont(DialogFont(12, true));
    setFixedSize(354, 400);

    MakeHeadingPanel(heading_, Text("リンク配線のプロパティ"));
    Place(*this, heading_, "Panel1", QRect(16, 8, 305, 25));
    Place(*this, digitGroup_, "RadioGroup1", QRect(16, 48, 129, 89));
    Place(*this, colourGroup_, "RadioGroup2", QRect(152, 48, 169, 89));
    Place(*this, lineStyleGroup_, "RadioGroup3", QRect(16, 160, 81, 89));
    Place(*this, lineWidthGroup_, "RadioGroup4", QRect(128, 160, 81, 89));
    Place(*this, shapeGroup_, "RadioGroup5", QRect(240, 160, 81, 89));
    Place(*this, addButton_, "Tuika", QRect(16, 272, 81, 25));
    Place(*this, changeButton_, "Shusei", QRect(128, 272, 81, 25));
    Place(*this, eraseButton_, "Shoukyo", QRect(240, 272, 81, 25));
    Place(*this, backButton_, "Modoru", QRect(16, 320, 81, 25));
    Place(*this, erasePathButton_, "PShoukyo", QRect(128, 320, 81, 25));
    Place(*this, eraseAllButton_, "AllShoukyo", QRect(240, 320, 81, 25));

    digitGroup_.SetItemIndex(0);
    colourGroup_.SetItemIndex(0);
    lineStyleGroup_.SetItemIndex(0);
    lineWidthGroup_.SetItemIndex(1);
    shapeGroup_.SetItemIndex(0);
    digitGroup_.OnClick([this] { RefreshWireDialog(); });
    for (RadioGroup* group : {&colourGroup_, &lineStyleGroup_, &lineWidthGroup_, &shapeGroup_}) {
        group->OnClick([this] { ReadChoices(); });
    }
    connect(&addButton_, &QPushButton::clicked, this,
            [this] { CloseAfter([this] { AddWire(tables_, state_); }); });
    connect(&changeButton_, &QPushButton::clicked, this,
            [this] { CloseAfter([this] { ModifyWire(tables_, state_); }); });
    connect(&eraseButton_, &QPushButton::clicked, this,
            [this] { CloseAfter([this] { EraseWire(tables_, state_); }); });
    connect(&erasePathButton_, &QPushButton::clicked, this,
            [this] { CloseAfter([this] { ErasePathWires(tables_); }); });
    connect(&eraseAllButton_, &QPushButton::clicked, this,
            [this] { CloseAfter([this] { ClearAllWires(tables_); }); });
    connect(&backButton_, &QPushButton::clicked, this, [this] { reject(); });
}

void WireDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void WireDialog::FormActivate() {
    PlaceBesideMainWindow(*this, mainWindow_);
    tables_.CurrentWire = 0;
    ReadChoices();
    RefreshWireDialog();
}

void WireDialog::ReadChoices() {
    ReadWireChoices(state_, colourGroup_.ItemIndex(), lineStyleGroup_.ItemIndex(),
                    lineWidthGroup_.ItemIndex(), shapeGroup_.ItemIndex());
}

void WireDialog::RefreshWireDialog() {
    const WireDialogButtons buttons =
        kz::RefreshWireDialog(tables_, state_, digitGroup_.ItemIndex());
    addButton_.setEnabled(buttons.add);
    changeButton_.setEnabled(buttons.change);
    eraseButton_.setEnabled(buttons.erase);
    erasePathButton_.setEnabled(buttons.erasePath);
}

void WireDialog::CloseAfter(const std::function<void()>& action) {
    // Add and modify read the look again, as the dialog shows it now.
    ReadChoices();
    action();
    accept();
}

}  // namespace kz::dialogs
