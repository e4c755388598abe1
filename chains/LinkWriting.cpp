/*
 * Writes links into the store's two parallel arrays and moves the current link.
 */
#include "chains/LinkWriting.h"

#include <algorithm>

#include "chains/Wires.h"
#include "model/StoredDigit.h"

namespace kz {
void PutLink(LinkStore& links, int slot, int digit, Cell from, Cell to, const LinkLook& look) {
    const auto i = static_cast<std::size_t>(slot);
    // A digit above 0 here also marks the slot as used, which SettleCurrentWire relies on.
    links.WireUsed[i] = StoredDigit(digit);
    links.WireRec[i] = {StoredDigit(from.x),     StoredDigit(from.y),      StoredDigit(to.x),
                        StoredDigit(to.y),       StoredDigit(look.colour), StoredDigit(look.style),
                        StoredDigit(look.width), StoredDigit(look.shape)};
}

void SettleCurrentWire(LinkStore& links, int last) {
    last = std::min(last, WireSlots);
    // Going upward, the last used slot wins; with none used, CurrentWire keeps its value.
    for (int slot = 1; slot <= last; ++slot) {
        if (links.WireUsed[static_cast<std::size_t>(slot)] > 0) links.CurrentWire = slot;
    }
}

}  // namespace kz
