#include "chains/LinkWriting.h"

#include <algorithm>

#include "chains/Wires.h"

namespace kz {
namespace {

std::int8_t Byte(int v) {
    return static_cast<std::int8_t>(v);
}

}  // namespace

void PutLink(Board& t, int slot, int digit, CellRef from, CellRef to, const LinkLook& look) {
    const auto i = static_cast<std::size_t>(slot);
    t.WireUsed[i] = Byte(digit);
    t.WireRec[i] = {Byte(from.x),      Byte(from.y),     Byte(to.x),       Byte(to.y),
                    Byte(look.colour), Byte(look.style), Byte(look.width), Byte(look.shape)};
}

void SettleCurrentWire(Board& t, int last) {
    last = std::min(last, WireSlots);
    for (int slot = 1; slot <= last; ++slot) {
        if (t.WireUsed[static_cast<std::size_t>(slot)] > 0) t.CurrentWire = slot;
    }
}

}  // namespace kz
