// The options dialog edits copies of the options (OptionCopies, which the
// Workbench holds); these move them between the live options and the copies.
#pragma once

#include <string_view>

#include "app/window/Workbench.h"

namespace kz {

// Positions of the options in OptionCopies.
enum OptionCopy {
    CopyPanelSize = 1,
    CopyShowCandidates,
    CopyShowBlockInfo,
    CopyHorizontalLayout,
    CopyHighSensitivity,
    CopyWazaLChoice,
    CopyWazaHRank7,
    CopyInitialCountRange,
    CopyXcycleGrouping,
    CopyXcycleHideRedundant,
    CopyXcycleMaxLinks,
    CopyNiceLoopHideRedundant,
    CopyNiceLoopMaxLinks,
    CopySpare,
    CopyUniformInitial,
};

// Fills the copies from the live options before the dialog opens.
void FillOptionCopies(const Tables& t, OptionCopies& copies);

// Takes the copies over after the dialog closed: a new panel size resizes the
// window, then a redraw.
void ApplyOptionCopies(Workbench& w, const OptionCopies& copies);

// A maximum link count typed into the dialog: a number clamped to 4..18, 4 when
// the text is not a number.
int LinkCountFromText(std::string_view text);

}  // namespace kz
