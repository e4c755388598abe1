/*
 * Maps practice techniques to their command-line names and back by scanning one constant table, so
 * both directions and the joined list cannot disagree. Lookups compare the whole name and are
 * case-sensitive.
 */
#include "cli/TechniqueNames.h"

#include <array>
#include <utility>

namespace kz::cli {
namespace {

// Raise the 11 with each new row. A size larger than the rows given still compiles and leaves a
// blank name at the end. Row order is the order of TechniqueNameList.
constexpr std::array<std::pair<PracticeTechnique, std::string_view>, 11> Names{{
    {PracticeTechnique::Pointing, "pointing"},
    {PracticeTechnique::NakedTriple, "naked-triple"},
    {PracticeTechnique::NakedQuad, "naked-quad"},
    {PracticeTechnique::HiddenTriple, "hidden-triple"},
    {PracticeTechnique::HiddenQuad, "hidden-quad"},
    {PracticeTechnique::SwordFish, "swordfish"},
    {PracticeTechnique::JellyFish, "jellyfish"},
    {PracticeTechnique::FinnedSwordFish, "finned-swordfish"},
    {PracticeTechnique::Trial, "trial"},
    {PracticeTechnique::DeepTrial, "deep-trial"},
    {PracticeTechnique::DeepTrial2, "deep-trial-2"},
}};

}  // namespace

std::string_view TechniqueName(PracticeTechnique technique) {
    for (const auto& [t, name] : Names) {
        if (t == technique) return name;
    }
    // A technique without a row yields an empty name, not an error.
    return "";
}

std::optional<PracticeTechnique> TechniqueNamed(std::string_view name) {
    for (const auto& [t, n] : Names) {
        if (n == name) return t;
    }
    return std::nullopt;
}

std::string TechniqueNameList(std::string_view separator) {
    std::string list;
    for (const auto& [t, name] : Names) {
        if (!list.empty()) list += separator;
        list += name;
    }
    return list;
}

}  // namespace kz::cli
