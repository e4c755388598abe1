// What the board window's dialogs keep between openings: their choices and
// working variables. None of it is stored in a file; the Workbench holds it for
// the program's run.
#pragma once

#include <array>

#include "analysis/PracticeTechnique.h"

namespace kz {

// The cell colouring dialog: the digit whose open cells are coloured and the
// colour marks of those cells, of the cells with two candidates and of the
// cells that are both; 0 for none.
struct ColouringChoices {
    int digit = 0;
    int emptyColour = 0;
    int bivalueColour = 0;
    int bothColour = 0;
};

// The unit analysis dialog: kind 1 row, 2 column, 3 box, and the unit 1..9;
// 0 for none chosen.
struct UnitChoice {
    int kind = 0;
    int index = 0;
};

// The link wiring dialog: the slots of the link of the chosen digit and of any
// link between the anchor and the cursor cell (the highest, 0 for none), the
// lowest free slot (0 when full), and the chosen digit and look.
struct WireDialogState {
    int match = 0;
    int path = 0;
    int freeSlot = 0;
    int digit = 0;
    int colour = 0;
    int style = 0;
    int width = 0;
    int shape = 0;
};

inline constexpr int OptionCopyCount = 15;

// What the options dialog edits instead of the live options, 1-based
// (positions in app/OptionsExchange.h).
using OptionCopies = std::array<int, OptionCopyCount + 1>;

struct DialogChoices {
    ColouringChoices colouring;
    UnitChoice unit;
    WireDialogState wire;
    OptionCopies options{};
    // The technique dialog's last choice.
    PracticeTechnique practiceTechnique = PracticeTechnique::Pointing;
};

}  // namespace kz
