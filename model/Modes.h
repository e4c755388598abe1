// The display modes of the View menu, which also tell the technique driver how
// far to go.
#pragma once

#include <array>
#include <cstdint>

namespace kz {

// The block display chosen in the View menu; the settings file stores the
// number. ShownAsIs is a passing state: the maps are to be shown as they
// stand, so the next full redraw leaves the technique driver out and turns the
// mode back into Technique.
enum class BlockMode : std::int32_t {
    None = 0,
    Basic = 1,
    Technique = 2,
    Manual = 3,
    ShownAsIs = 6,
};

// Every BlockMode, for reading its number with ModeFromNumber.
inline constexpr std::array<BlockMode, 5> BlockModes{BlockMode::None, BlockMode::Basic,
                                                     BlockMode::Technique, BlockMode::Manual,
                                                     BlockMode::ShownAsIs};

// The display of determined moves chosen in the View menu; the settings file
// stores the number.
enum class AnswerMode : std::int32_t {
    None = 0,
    FirstMove = 1,
    AllMoves = 2,
};

// Every AnswerMode, for reading its number with ModeFromNumber.
inline constexpr std::array<AnswerMode, 3> AnswerModes{AnswerMode::None, AnswerMode::FirstMove,
                                                       AnswerMode::AllMoves};

}  // namespace kz
