/*
 * Turns the items chosen in four radio groups into a digit and three colours and colours the cells
 * with them. Each showing records the four item indices; reject puts them back, while the run
 * button fills in missing choices, writes them to the shared ColouringChoices, colours and closes.
 * The defaults, the recorded indices and the groups are matched by position alone, in the order
 * Groups() returns.
 */
#include "dialogs/ColouringDialog.h"

#include "app/commands/CellColouring.h"
#include "dialogs/DialogParts.h"

namespace kz::dialogs {
namespace {

// The item each group starts with and falls back to when nothing is chosen.
constexpr std::array<int, 4> DefaultItems{0, 2, 2, 0};

// The dialog size that the coordinates in the constructor are meant for; FitToTexts widens it when
// another language needs more room.
constexpr QSize ColouringJapaneseSize{355, 391};

// The item index is what ColourOfItem receives, so reordering these changes the colour a choice
// gives. Item 2, the entry for no selection, is the default of both groups that use this list.
constexpr const char* ColouringColourItems[] = {
    QT_TRANSLATE_NOOP("Dialogs", "黄色"), QT_TRANSLATE_NOOP("Dialogs", "水色"),
    QT_TRANSLATE_NOOP("Dialogs", "[非選択]"), QT_TRANSLATE_NOOP("Dialogs", "ピンク"),
    QT_TRANSLATE_NOOP("Dialogs", "黄緑")};

// Without the no-selection entry the indices shift: item 2 is pink here but no selection in the
// list above. That is why this group has its own conversion, BothColourOfItem.
constexpr const char* BothColourItems[] = {
    QT_TRANSLATE_NOOP("Dialogs", "黄色"), QT_TRANSLATE_NOOP("Dialogs", "水色"),
    QT_TRANSLATE_NOOP("Dialogs", "ピンク"), QT_TRANSLATE_NOOP("Dialogs", "黄緑")};

}  // namespace

ColouringDialog::ColouringDialog(QWidget& mainWindow, Tables& t, ColouringChoices& choices)
    : QDialog(&mainWindow),
      mainWindow_(mainWindow),
      tables_(t),
      choices_(choices),
      digitGroup_(QT_TRANSLATE_NOOP("Dialogs", "数字選択"), DigitItems, 3),
      emptyColourGroup_(QT_TRANSLATE_NOOP("Dialogs", "色選択"), ColouringColourItems, 2),
      bivalueColourGroup_(QT_TRANSLATE_NOOP("Dialogs", "色選択"), ColouringColourItems, 2),
      bothColourGroup_(QT_TRANSLATE_NOOP("Dialogs", "色選択"), BothColourItems, 2) {
    setObjectName(QStringLiteral("TForm2"));
    SetSourceText(*this, QT_TRANSLATE_NOOP("Dialogs", "マスの着色"));
    setFont(DialogFont(12, true));
    SetSourceText(runButton_, QT_TRANSLATE_NOOP("Dialogs", "実行"));
    SetSourceText(backButton_, QT_TRANSLATE_NOOP("Dialogs", "戻る"));

    MakeHeadingPanel(emptyCellsHeading_, QT_TRANSLATE_NOOP("Dialogs", "空きマスの着色"));
    Place(*this, emptyCellsHeading_, "Panel1", QRect(16, 8, 305, 25));
    Place(*this, digitGroup_, "RadioGroup1", QRect(16, 40, 145, 97));
    Place(*this, emptyColourGroup_, "RadioGroup2", QRect(176, 40, 145, 97));
    MakeHeadingPanel(bivalueHeading_, QT_TRANSLATE_NOOP("Dialogs", "２択マスの着色"));
    Place(*this, bivalueHeading_, "Panel2", QRect(16, 160, 145, 25));
    Place(*this, bivalueColourGroup_, "RadioGroup3", QRect(16, 192, 145, 97));
    MakeHeadingPanel(bothHeading_, QT_TRANSLATE_NOOP("Dialogs", "同時選択時の着色"));
    Place(*this, bothHeading_, "Panel3", QRect(176, 160, 145, 25));
    Place(*this, bothColourGroup_, "RadioGroup4", QRect(176, 192, 145, 73));
    Place(*this, runButton_, "OK1", QRect(40, 312, 89, 25));
    Place(*this, backButton_, "Cancel1", QRect(216, 312, 89, 25));
    // Has to follow the last Place call, because it lays out only controls that already have a
    // stored area.
    FitToTexts(*this, ColouringJapaneseSize);

    const auto groups = Groups();
    for (std::size_t i = 0; i < groups.size(); ++i) groups[i]->SetItemIndex(DefaultItems[i]);
    connect(&runButton_, &QPushButton::clicked, this, [this] { OK1Click(); });
    connect(&backButton_, &QPushButton::clicked, this, [this] { reject(); });
}

// Keep this order in step with DefaultItems and openedWith_, which are indexed by the same
// position.
std::array<RadioGroup*, 4> ColouringDialog::Groups() {
    return {&digitGroup_, &emptyColourGroup_, &bivalueColourGroup_, &bothColourGroup_};
}

void ColouringDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    FollowLanguageChange(*this, *event, ColouringJapaneseSize);
}

void ColouringDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    PlaceBesideMainWindow(*this, mainWindow_);
    const auto groups = Groups();
    // Taken at each showing, so cancelling returns to the state of this opening and not to the
    // defaults set in the constructor.
    for (std::size_t i = 0; i < groups.size(); ++i) openedWith_[i] = groups[i]->ItemIndex();
}

void ColouringDialog::Hyouji() {
    choices_.digit = ColourDigitOfItem(digitGroup_.ItemIndex());
    choices_.emptyColour = ColourOfItem(emptyColourGroup_.ItemIndex());
    choices_.bivalueColour = ColourOfItem(bivalueColourGroup_.ItemIndex());
    choices_.bothColour = BothColourOfItem(bothColourGroup_.ItemIndex());
    kz::Hyouji(tables_, choices_);
}

void ColouringDialog::OK1Click() {
    const auto groups = Groups();
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // ItemIndex is -1 for a group without a choice, so the conversions in Hyouji get a real
        // item instead; the bivalue group, for example, falls back to item 2.
        if (groups[i]->ItemIndex() < 0) groups[i]->SetItemIndex(DefaultItems[i]);
    }
    Hyouji();
    accept();
}

// Qt also calls this for Escape and the close box, so every way of cancelling restores the
// choices.
void ColouringDialog::reject() {
    const auto groups = Groups();
    // A recorded -1 is restored too, since SetItemIndex then clears the group.
    for (std::size_t i = 0; i < groups.size(); ++i) groups[i]->SetItemIndex(openedWith_[i]);
    QDialog::reject();
}

}  // namespace kz::dialogs
