#include "chains/LinkWriting.h"

#include <algorithm>

#include "chains/Wires.h"

namespace kz {
namespace {

std::int8_t Byte(int v) {
    return static_cast<std::int8_t>(v);
}

}  // namespace

void PutLink(LinkStore& links, int slot, int digit, Cell from, Cell to, const LinkLook& look) {
    const auto i = static_cast<std::size_t>(slot);
    links.WireUsed[i] = Byte(digit);
    links.WireRec[i] = {Byte(from.x),      Byte(from.y),     Byte(to.x),       Byte(to.y),
                        Byte(look.colour), Byte(look.style), Byte(look.width), Byte(look.shape)};
}

void SettleCurrentWire(LinkStore& links, int last) {
    last = std::min(last, WireSlots);
    for (int slot = 1; slot <= last; ++slot) {
        if (links.WireUsed[static_cast<std::size_t>(slot)] > 0) links.CurrentWire = slot;
    }
}

}  // namespace kz
