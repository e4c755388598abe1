/*
 * Keeps the table of links in step with the dialog's choices for the anchor and cursor cells.
 * RefreshWireDialog scans the slots and leaves the digit, the match and the free slot in the
 * state; adding, changing and erasing one link rely on those without scanning again, so it has to
 * run after a change of cells, digit or links. ReadWireChoices must come before a link is written.
 * A slot's WireUsed entry is both its in-use mark and its digit, with 0 for free.
 */
#include "app/links/WireDialogLogic.h"

#include <array>

#include "model/StoredDigit.h"

namespace kz {
namespace {

constexpr int LeftArc = 3;
constexpr int RightArc = 2;

bool JoinsAnchorAndCursor(const Tables& t, const WireRecord& r) {
    const bool forward =
        r.FromX == t.AnchorX && r.FromY == t.AnchorY && r.ToX == t.CursorX && r.ToY == t.CursorY;
    // Direction does not count, because a left arc is stored with its ends swapped.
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

WireDialogButtons RefreshWireDialog(const Tables& t, WireDialogState& s, int digitItem) {
    s.match = s.path = s.freeSlot = 0;
    s.digit = WireDigitOfItem(digitItem);
    for (int slot = 1; slot <= WireSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (t.WireUsed[i] == 0) {
            if (s.freeSlot == 0) s.freeSlot = slot;
        } else if (JoinsAnchorAndCursor(t, t.WireRec[i])) {
            s.path = slot;
            // Links of different digits may join the same two cells, so path can be set while
            // match stays 0.
            if (t.WireUsed[i] == s.digit) s.match = slot;
        }
    }
    const bool match = s.match >= 1;
    const bool sameCell = t.AnchorX == t.CursorX && t.AnchorY == t.CursorY;
    return {!match && s.freeSlot != 0 && !sameCell, match, match, s.path >= 1};
}

void ReadWireChoices(WireDialogState& s, int colourItem, int styleItem, int widthItem,
                     int shapeItem) {
    s.colour = colourItem + 1;
    s.style = styleItem + 1;
    s.width = widthItem + 1;
    s.shape = shapeItem + 1;
}

void StoreWireRecord(Tables& t, WireDialogState& s, int slot) {
    WireRecord& r = t.WireRec[static_cast<std::size_t>(slot)];
    const bool left = s.shape == LeftArc;
    // The state changes too: shape is RightArc from here on, so another left arc needs
    // ReadWireChoices again. With anchor (2,3) and cursor (5,6), a left arc is stored from (5,6)
    // to (2,3).
    if (left) s.shape = RightArc;
    r.FromX = StoredDigit(left ? t.CursorX : t.AnchorX);
    r.FromY = StoredDigit(left ? t.CursorY : t.AnchorY);
    r.ToX = StoredDigit(left ? t.AnchorX : t.CursorX);
    r.ToY = StoredDigit(left ? t.AnchorY : t.CursorY);
    r.Colour = StoredDigit(s.colour);
    r.LineStyle = StoredDigit(s.style);
    r.LineWidth = StoredDigit(s.width);
    r.Shape = StoredDigit(s.shape);
}

void AddWire(Tables& t, WireDialogState& s) {
    if (s.freeSlot == 0) return;
    t.CurrentWire = s.freeSlot;
    t.WireUsed[static_cast<std::size_t>(t.CurrentWire)] = StoredDigit(s.digit);
    StoreWireRecord(t, s, t.CurrentWire);
}

void ModifyWire(Tables& t, WireDialogState& s) {
    if (s.match == 0) return;
    t.CurrentWire = s.match;
    StoreWireRecord(t, s, t.CurrentWire);
}

void EraseWire(Tables& t, const WireDialogState& s) {
    if (s.match != 0) t.WireUsed[static_cast<std::size_t>(s.match)] = 0;
}

// Looks at the table itself, so it needs no refreshed state.
void ErasePathWires(Tables& t) {
    for (int slot = 1; slot <= WireSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (t.WireUsed[i] != 0 && JoinsAnchorAndCursor(t, t.WireRec[i])) t.WireUsed[i] = 0;
    }
}

}  // namespace kz
