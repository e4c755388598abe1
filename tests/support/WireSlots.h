// Putting a link record into a slot of the link store, as the wiring dialog does.
#pragma once

#include <cstddef>
#include <cstdint>

#include "chains/Wires.h"

namespace kz::testing {

// Stores `rec` for `digit` in `slot`, makes it the current link and computes
// the geometry of every link.
inline void PutWire(Tables& t, int slot, int digit, WireRecord rec) {
    t.WireUsed[static_cast<std::size_t>(slot)] = static_cast<std::int8_t>(digit);
    t.WireRec[static_cast<std::size_t>(slot)] = rec;
    t.CurrentWire = slot;
    ComputeWireGeometry(t);
}

}  // namespace kz::testing
