// Putting a link record into a slot of the link store, as the wiring dialog does.
#pragma once

#include <cstddef>
#include <cstdint>

#include "model/Board.h"

namespace kz::testing {

// Stores `rec` for `digit` in `slot`.
inline void PutWire(Board& b, int slot, int digit, WireRecord rec) {
    b.WireUsed[static_cast<std::size_t>(slot)] = static_cast<std::int8_t>(digit);
    b.WireRec[static_cast<std::size_t>(slot)] = rec;
}

}  // namespace kz::testing
