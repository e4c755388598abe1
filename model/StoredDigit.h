// The one-digit values the tables store (trace entries, link slots and link
// records) are signed bytes; every write of such a value goes through here.
#pragma once

#include <cstdint>

namespace kz {

inline constexpr std::int8_t StoredDigit(int v) {
    return static_cast<std::int8_t>(v);
}

}  // namespace kz
