/*
 * Decides where a walkthrough uses a technique, judging by the ranks and explanation items of the
 * closed places. NamesTechnique answers for one place, TechniqueSteps asks it for the blocks
 * behind each step's moves, and WalkthroughPractises adds a limit on the rank. Subsets and fish
 * are recognised by comparing titles with those of the text functions, so both must be worded by
 * the same texts.
 */
#include "walkthrough/TechniqueSteps.h"

#include <algorithm>
#include <optional>
#include <string>

#include "analysis/ReasonCodes.h"
#include "texts/TechniqueTexts.h"

namespace kz {
namespace {

// The item titles of a subset of `size` digits, in any unit.
bool IsSubsetTitle(const std::string& title, int size, bool hidden) {
    // The title may depend on the unit, so all three are tried.
    for (UnitKind unit : {UnitKind::Row, UnitKind::Column, UnitKind::Box}) {
        if (SubsetLines({.size = size, .hidden = hidden, .unit = unit}).title == title) {
            return true;
        }
    }
    return false;
}

bool IsFishTitle(const std::string& title, FishKind kind) {
    return FishLines({.kind = kind}).title == title;
}

// The subset or fish a technique names, checked on an item's title.
std::optional<bool> TitleNames(const std::string& title, PracticeTechnique technique) {
    switch (technique) {
        case PracticeTechnique::NakedTriple:
            return IsSubsetTitle(title, 3, false);
        case PracticeTechnique::NakedQuad:
            return IsSubsetTitle(title, 4, false);
        case PracticeTechnique::HiddenTriple:
            return IsSubsetTitle(title, 3, true);
        case PracticeTechnique::HiddenQuad:
            return IsSubsetTitle(title, 4, true);
        case PracticeTechnique::SwordFish:
            return IsFishTitle(title, FishKind::SwordFish);
        case PracticeTechnique::JellyFish:
            return IsFishTitle(title, FishKind::JellyFish);
        case PracticeTechnique::FinnedSwordFish:
            return IsFishTitle(title, FishKind::FinnedSwordFish);
        default:
            // No title to look for; NamesTechnique takes this as false.
            return std::nullopt;
    }
}

bool IsFindingItem(const WordedItem& item) {
    // Relies on the codes of subsets and fish lying together in this range; a finding's code
    // outside it would be missed.
    return item.code >= ReasonSubsetRow && item.code <= ReasonFinnedFishRows;
}

bool HasCode(const ClosedPlace& place, int code) {
    return std::ranges::any_of(place.items, [code](const WordedItem& i) { return i.code == code; });
}

}  // namespace

bool NamesTechnique(const ClosedPlace& place, PracticeTechnique technique) {
    // Needed because none_of holds for an empty list: an unexplained block of rank 4 would
    // otherwise count as a trial.
    if (place.items.empty()) return false;
    switch (technique) {
        case PracticeTechnique::Pointing:
            return place.rank == 2 && HasCode(place, ReasonBoxNoPlace);
        case PracticeTechnique::Trial:
            // A single subset or fish item is enough to rule the trial out.
            return place.rank >= 3 && place.rank <= 5 &&
                   std::ranges::none_of(place.items, IsFindingItem);
        case PracticeTechnique::DeepTrial:
            return place.rank == 6;
        case PracticeTechnique::DeepTrial2:
            return place.rank == 7;
        default:
            return std::ranges::any_of(place.items, [technique](const WordedItem& i) {
                return IsFindingItem(i) && TitleNames(i.lines.title, technique).value_or(false);
            });
    }
}

std::vector<int> TechniqueSteps(const Walkthrough& walk, PracticeTechnique technique) {
    std::vector<int> steps;
    for (std::size_t s = 0; s < walk.steps.size(); ++s) {
        const bool uses = std::ranges::any_of(walk.steps[s].moves, [technique](const WalkMove& m) {
            return std::ranges::any_of(m.blocks, [technique](const ClosedPlace& p) {
                return NamesTechnique(p, technique);
            });
        });
        // A step is listed once however many of its blocks match, and the numbers come out
        // ascending.
        if (uses) steps.push_back(static_cast<int>(s) + 1);
    }
    return steps;
}

bool WalkthroughPractises(const Walkthrough& walk, PracticeTechnique technique) {
    // The rank is compared first, which spares the search through the steps when the walkthrough
    // is too hard for the technique.
    return walk.maxRank <= PracticeRank(technique) && !TechniqueSteps(walk, technique).empty();
}

}  // namespace kz
