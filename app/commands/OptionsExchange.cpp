/*
 * Moves the options between the live tables and the copies the dialog edits, and reads link counts
 * typed as text. FillOptionCopies runs before the dialog and ApplyOptionCopies after it; both find
 * a value by its OptionCopy position, so an option has to appear in both under the same name. The
 * panel size is the one value stored shifted and clamped on its way back.
 */
#include "app/commands/OptionsExchange.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "app/window/BoardRender.h"
#include "app/window/PanelSize.h"

namespace kz {
namespace {

constexpr int MinLinks = 4;
constexpr int MaxLinks = 18;

// The number the text holds, 0 when it holds none: optional sign and digits,
// surrounding blanks allowed.
int IntegerOrZero(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return 0;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // std::from_chars accepts a leading minus but no plus, so the plus is dropped first.
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: "12a" gives 0, and so does a value too large for int.
    if (error != std::errc{} || end != text.data() + text.size()) return 0;
    return value;
}

}  // namespace

void FillOptionCopies(const Tables& t, OptionCopies& c) {
    // Panel sizes 3 to 6 become 0 to 3 in the copy.
    c[CopyPanelSize] = t.PanelSize - 3;
    c[CopyShowCandidates] = t.ShowCandidates;
    c[CopyShowBlockInfo] = t.ShowBlockInfo;
    c[CopyHorizontalLayout] = t.HorizontalLayout;
    c[CopyHighSensitivity] = t.HighSensitivity;
    c[CopyWazaLChoice] = t.WazaLChoice;
    c[CopyWazaHRank7] = t.WazaHRank7;
    c[CopyInitialCountRange] = t.InitialCountRange;
    c[CopyUniformInitial] = t.UniformInitial;
    c[CopyXcycleGrouping] = t.XcycleGrouping;
    c[CopyXcycleHideRedundant] = t.XcycleHideRedundant;
    c[CopyXcycleMaxLinks] = t.XcycleMaxLinks;
    c[CopyNiceLoopHideRedundant] = t.NiceLoopHideRedundant;
    c[CopyNiceLoopMaxLinks] = t.NiceLoopMaxLinks;
    c[CopySpare] = 0;
}

void ApplyOptionCopies(Workbench& w, const OptionCopies& c) {
    Tables& t = w.t;
    t.ShowCandidates = c[CopyShowCandidates];
    t.ShowBlockInfo = c[CopyShowBlockInfo];
    t.HighSensitivity = c[CopyHighSensitivity];
    t.WazaLChoice = c[CopyWazaLChoice];
    t.WazaHRank7 = c[CopyWazaHRank7];
    t.InitialCountRange = c[CopyInitialCountRange];
    t.UniformInitial = c[CopyUniformInitial];
    t.XcycleGrouping = c[CopyXcycleGrouping];
    t.XcycleHideRedundant = c[CopyXcycleHideRedundant];
    t.XcycleMaxLinks = c[CopyXcycleMaxLinks];
    t.NiceLoopHideRedundant = c[CopyNiceLoopHideRedundant];
    t.NiceLoopMaxLinks = c[CopyNiceLoopMaxLinks];
    // Undoes the shift, so a copy of 2 gives size 5, and a copy outside 0..3 ends at the nearest
    // size.
    const int size = std::clamp(c[CopyPanelSize] + 3, 3, 6);
    if (size != t.PanelSize) {
        t.PanelSize = size;
        ApplyPanelSize(w);
    }
    t.HorizontalLayout = c[CopyHorizontalLayout];
    RedrawBoard(w);
}

int LinkCountFromText(std::string_view text) {
    // The 0 of an unreadable text lies below MinLinks and so becomes 4; "25" becomes 18.
    return std::clamp(IntegerOrZero(text), MinLinks, MaxLinks);
}

}  // namespace kz
