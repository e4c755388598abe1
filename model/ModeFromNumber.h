// The checked way from a number (a stored field, a menu position) to a mode:
// a number that no mode has gives no mode, never an enum value outside the list.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

namespace kz {

// The mode among `modes` whose number is `number`; empty when none has it.
template <class Mode, std::size_t Count>
constexpr std::optional<Mode> ModeFromNumber(int number, const std::array<Mode, Count>& modes) {
    for (const Mode mode : modes) {
        if (static_cast<int>(mode) == number) return mode;
    }
    return std::nullopt;
}

}  // namespace kz
