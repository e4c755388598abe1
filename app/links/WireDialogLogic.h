// What the link wiring dialog does, without Qt: which link joins the anchor and
// the cursor cell, which buttons apply, and the writes of its buttons. The
// dialog's working variables are a WireDialogState the Workbench holds.
#pragma once

#include "app/window/DialogChoices.h"
#include "model/Tables.h"

namespace kz {

// Label digit of the digit group's item 0..8 (items run down three columns);
// 1 when nothing is chosen.
int WireDigitOfItem(int item);

struct WireDialogButtons {
    bool add = false;        // "追加"
    bool change = false;     // "修正"
    bool erase = false;      // "消去"
    bool erasePath = false;  // "パス消去"
};

// Finds the link of the chosen digit and any link between the anchor and the
// cursor cell, and the lowest free slot; the buttons that apply.
WireDialogButtons RefreshWireDialog(const Tables& t, WireDialogState& state, int digitItem);

// Reads the colour, style, width and shape groups (item indexes) into the state.
void ReadWireChoices(WireDialogState& state, int colourItem, int styleItem, int widthItem,
                     int shapeItem);

// Writes the chosen look into slot i, from the anchor to the cursor; a left arc
// is stored as a right arc with its ends swapped.
void StoreWireRecord(Tables& t, WireDialogState& state, int slot);

// "追加": a new link of the chosen digit in the lowest free slot, if there is one.
void AddWire(Tables& t, WireDialogState& state);
// "修正": the matching link takes the chosen look, keeping its digit.
void ModifyWire(Tables& t, WireDialogState& state);
// "消去": frees the matching link.
void EraseWire(Tables& t, const WireDialogState& state);
// "パス消去": frees every link between the anchor and the cursor cell.
void ErasePathWires(Tables& t);

}  // namespace kz
