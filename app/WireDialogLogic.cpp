/*
 * Keeps the wiring dialog's state in the tables and turns its choices into wire records between
 * the anchor and cursor cells. RefreshWireDialog comes first, since AddWire, ModifyWire and
 * EraseWire act on the slots it found; ReadWireChoices must also run before a record is stored.
 * ErasePathWires scans the slots itself. WireUsed holds the digit of a wire, or 0 for a free slot.
 */
#include "app/WireDialogLogic.h"

#include <array>

#include "chains/Wires.h"

namespace kz {
namespace {

constexpr int LeftArc = 3;
constexpr int RightArc = 2;

std::int8_t Byte(int v) {
    return static_cast<std::int8_t>(v);
}

// Either direction counts, because StoreWireRecord exchanges the ends of a left arc.
bool JoinsAnchorAndCursor(const Tables& t, const WireRecord& r) {
    const bool forward =
        r.FromX == t.AnchorX && r.FromY == t.AnchorY && r.ToX == t.CursorX && r.ToY == t.CursorY;
    const bool backward =
        r.FromX == t.CursorX && r.FromY == t.CursorY && r.ToX == t.AnchorX && r.ToY == t.AnchorY;
    return forward || backward;
}

}  // namespace

int WireDigitOfItem(int item) {
    constexpr std::array<int, 9> digits{1, 4, 7, 2, 5, 8, 3, 6, 9};
    if (item < 0 || item >= 9) return 1;
    return digits[static_cast<std::size_t>(item)];
}

WireDialogButtons RefreshWireDialog(Tables& t, int digitItem) {
    t.WireDlgMatch = t.WireDlgPath = t.WireDlgFree = 0;
    t.WireDlgDigit = WireDigitOfItem(digitItem);
    // The lowest free slot is kept, but the highest slot among several wires on the path or of the
    // chosen digit.
    for (int slot = 1; slot <= WireSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (t.WireUsed[i] == 0) {
            if (t.WireDlgFree == 0) t.WireDlgFree = slot;
        } else if (JoinsAnchorAndCursor(t, t.WireRec[i])) {
            t.WireDlgPath = slot;
            if (t.WireUsed[i] == t.WireDlgDigit) t.WireDlgMatch = slot;
        }
    }
    const bool match = t.WireDlgMatch >= 1;
    const bool sameCell = t.AnchorX == t.CursorX && t.AnchorY == t.CursorY;
    // Adding needs a free slot, two different cells and no wire of this digit between them yet.
    return {!match && t.WireDlgFree != 0 && !sameCell, match, match, t.WireDlgPath >= 1};
}

void ReadWireChoices(Tables& t, int colourItem, int styleItem, int widthItem, int shapeItem) {
    t.WireDlgColour = colourItem + 1;
    t.WireDlgStyle = styleItem + 1;
    t.WireDlgWidth = widthItem + 1;
    t.WireDlgShape = shapeItem + 1;
}

void StoreWireRecord(Tables& t, int slot) {
    WireRecord& r = t.WireRec[static_cast<std::size_t>(slot)];
    const bool left = t.WireDlgShape == LeftArc;
    // A left arc is stored as a right arc with its ends exchanged: anchor (2,3) and cursor (5,3)
    // give From (5,3), To (2,3), shape 2. The dialog's shape changes too, so a second store
    // without ReadWireChoices would not exchange the ends.
    if (left) t.WireDlgShape = RightArc;
    r.FromX = Byte(left ? t.CursorX : t.AnchorX);
    r.FromY = Byte(left ? t.CursorY : t.AnchorY);
    r.ToX = Byte(left ? t.AnchorX : t.CursorX);
    r.ToY = Byte(left ? t.AnchorY : t.CursorY);
    r.Colour = Byte(t.WireDlgColour);
    r.LineStyle = Byte(t.WireDlgStyle);
    r.LineWidth = Byte(t.WireDlgWidth);
    r.Shape = Byte(t.WireDlgShape);
}

void AddWire(Tables& t) {
    if (t.WireDlgFree == 0) return;
    t.CurrentWire = t.WireDlgFree;
    t.WireUsed[static_cast<std::size_t>(t.CurrentWire)] = Byte(t.WireDlgDigit);
    StoreWireRecord(t, t.CurrentWire);
}

void ModifyWire(Tables& t) {
    if (t.WireDlgMatch == 0) return;
    t.CurrentWire = t.WireDlgMatch;
    StoreWireRecord(t, t.CurrentWire);
}

void EraseWire(Tables& t) {
    // Only the digit is cleared; the record's old contents stay until the slot is filled again.
    if (t.WireDlgMatch != 0) t.WireUsed[static_cast<std::size_t>(t.WireDlgMatch)] = 0;
}

void ErasePathWires(Tables& t) {
    for (int slot = 1; slot <= WireSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (t.WireUsed[i] != 0 && JoinsAnchorAndCursor(t, t.WireRec[i])) t.WireUsed[i] = 0;
    }
}

}  // namespace kz
