/*
 * Collects the digit and look of a link from radio groups and runs one link operation on the
 * shared tables per opening. Showing the dialog resets the current link slot, copies the look into
 * the caller's WireDialogState and then sets which buttons are enabled. A digit click recomputes
 * those buttons, while a click in another group only updates the state. The add, change and erase
 * buttons all go through CloseAfter, which reads the look, runs the operation and accepts the
 * dialog.
 */
#include "dialogs/WireDialog.h"

#include "app/links/WireDialogLogic.h"
#include "chains/Wires.h"
#include "dialogs/DialogParts.h"

namespace kz::dialogs {
namespace {

// The Place rectangles in the constructor fit inside this size: their right edge is at 240 + 81 =
// 321 and their lowest at 320 + 25 = 345.
constexpr QSize WireJapaneseSize{354, 400};

// An item's position is the number handed to ReadWireChoices, so reordering the names here or in
// the style, width and shape lists would change what a selection means.
constexpr const char* WireColourItems[] = {
    QT_TRANSLATE_NOOP("Dialogs", "赤色"), QT_TRANSLATE_NOOP("Dialogs", "ピンク"),
    QT_TRANSLATE_NOOP("Dialogs", "茶色"), QT_TRANSLATE_NOOP("Dialogs", "青色"),
    QT_TRANSLATE_NOOP("Dialogs", "緑色"), QT_TRANSLATE_NOOP("Dialogs", "黒色"),
    QT_TRANSLATE_NOOP("Dialogs", "紫色"), QT_TRANSLATE_NOOP("Dialogs", "橙色"),
    QT_TRANSLATE_NOOP("Dialogs", "青緑")};
constexpr const char* LineStyleItems[] = {QT_TRANSLATE_NOOP("Dialogs", "実線"),
                                          QT_TRANSLATE_NOOP("Dialogs", "破線"),
                                          QT_TRANSLATE_NOOP("Dialogs", "鎖線")};
constexpr const char* LineWidthItems[] = {QT_TRANSLATE_NOOP("Dialogs", "太"),
                                          QT_TRANSLATE_NOOP("Dialogs", "中"),
                                          QT_TRANSLATE_NOOP("Dialogs", "細")};
constexpr const char* ShapeItems[] = {QT_TRANSLATE_NOOP("Dialogs", "直線"),
                                      QT_TRANSLATE_NOOP("Dialogs", "右弧"),
                                      QT_TRANSLATE_NOOP("Dialogs", "左弧")};

}  // namespace

WireDialog::WireDialog(QWidget& mainWindow, Tables& t, WireDialogState& state)
    : QDialog(&mainWindow),
      mainWindow_(mainWindow),
      tables_(t),
      state_(state),
      digitGroup_(QT_TRANSLATE_NOOP("Dialogs", "ラベル数字"), DigitItems, 3),
      colourGroup_(QT_TRANSLATE_NOOP("Dialogs", "色選択"), WireColourItems, 3),
      lineStyleGroup_(QT_TRANSLATE_NOOP("Dialogs", "線種"), LineStyleItems),
      lineWidthGroup_(QT_TRANSLATE_NOOP("Dialogs", "線幅"), LineWidthItems),
      shapeGroup_(QT_TRANSLATE_NOOP("Dialogs", "直線/弧"), ShapeItems) {
    setObjectName(QStringLiteral("TForm4"));
    SetSourceText(*this, QT_TRANSLATE_NOOP("Dialogs", "リンク配線設定"));
    setFont(DialogFont(12, true));
    SetSourceText(addButton_, QT_TRANSLATE_NOOP("Dialogs", "追加"));
    SetSourceText(changeButton_, QT_TRANSLATE_NOOP("Dialogs", "修正"));
    SetSourceText(eraseButton_, QT_TRANSLATE_NOOP("Dialogs", "消去"));
    SetSourceText(backButton_, QT_TRANSLATE_NOOP("Dialogs", "戻る"));
    SetSourceText(erasePathButton_, QT_TRANSLATE_NOOP("Dialogs", "パス消去"));
    SetSourceText(eraseAllButton_, QT_TRANSLATE_NOOP("Dialogs", "全て消去"));

    MakeHeadingPanel(heading_, QT_TRANSLATE_NOOP("Dialogs", "リンク配線のプロパティ"));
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
    FitToTexts(*this, WireJapaneseSize);

    // These selections are made once per dialog object and before any click handler is attached,
    // so they cannot run a handler early. Width starts at index 1, 中; the other groups start at
    // their first item.
    digitGroup_.SetItemIndex(0);
    colourGroup_.SetItemIndex(0);
    lineStyleGroup_.SetItemIndex(0);
    lineWidthGroup_.SetItemIndex(1);
    shapeGroup_.SetItemIndex(0);
    // The digit decides which buttons are usable, so its click goes to the refresh; the other four
    // groups affect only the look.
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
    // Gets the tables without the state, so neither the selected digit nor the look has a bearing
    // on it.
    connect(&erasePathButton_, &QPushButton::clicked, this,
            [this] { CloseAfter([this] { ErasePathWires(tables_); }); });
    connect(&eraseAllButton_, &QPushButton::clicked, this,
            [this] { CloseAfter([this] { ClearAllWires(tables_); }); });
    // Leaves through reject and runs no operation, so the dialog's result tells it apart from the
    // other buttons. Look choices already copied into state_ remain there.
    connect(&backButton_, &QPushButton::clicked, this, [this] { reject(); });
}

void WireDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    FollowLanguageChange(*this, *event, WireJapaneseSize);
}

void WireDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void WireDialog::FormActivate() {
    PlaceBesideMainWindow(*this, mainWindow_);
    // Link slots run from 1 to 150, so 0 means that none is chosen. A slot chosen before this
    // opening is dropped ahead of the refresh, which works on these tables.
    tables_.CurrentWire = 0;
    ReadChoices();
    RefreshWireDialog();
}

void WireDialog::ReadChoices() {
    ReadWireChoices(state_, colourGroup_.ItemIndex(), lineStyleGroup_.ItemIndex(),
                    lineWidthGroup_.ItemIndex(), shapeGroup_.ItemIndex());
}

void WireDialog::RefreshWireDialog() {
    // The kz:: prefix is needed: without it the name would find this member function, which takes
    // no arguments.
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
    // The action returns nothing, so the dialog is accepted whether or not a link was changed.
    action();
    accept();
}

}  // namespace kz::dialogs
