// The techniques a practice question can be made for, each with the first
// rank at which the technique driver runs it: a question for a technique
// needs nothing the driver runs later.
#pragma once

#include <array>

namespace kz {

enum class PracticeTechnique {
    Pointing,
    NakedTriple,
    NakedQuad,
    HiddenTriple,
    HiddenQuad,
    SwordFish,
    JellyFish,
    FinnedSwordFish,
    Trial,       // the trial placement of ranks 3 to 5
    DeepTrial,   // the deep trial of rank 6
    DeepTrial2,  // the deep trial of rank 7
};

inline constexpr std::array<PracticeTechnique, 11> AllPracticeTechniques{
    PracticeTechnique::Pointing,   PracticeTechnique::NakedTriple,
    PracticeTechnique::NakedQuad,  PracticeTechnique::HiddenTriple,
    PracticeTechnique::HiddenQuad, PracticeTechnique::SwordFish,
    PracticeTechnique::JellyFish,  PracticeTechnique::FinnedSwordFish,
    PracticeTechnique::Trial,      PracticeTechnique::DeepTrial,
    PracticeTechnique::DeepTrial2,
};

// The first rank at which the driver runs the technique.
constexpr int PracticeRank(PracticeTechnique technique) {
    switch (technique) {
        case PracticeTechnique::Pointing:
            return 2;
        case PracticeTechnique::NakedTriple:
        case PracticeTechnique::Trial:
            return 3;
        case PracticeTechnique::HiddenTriple:
            return 4;
        case PracticeTechnique::NakedQuad:
        case PracticeTechnique::HiddenQuad:
        case PracticeTechnique::SwordFish:
        case PracticeTechnique::JellyFish:
        case PracticeTechnique::FinnedSwordFish:
            return 5;
        case PracticeTechnique::DeepTrial:
            return 6;
        case PracticeTechnique::DeepTrial2:
            return 7;
    }
    return 7;
}

}  // namespace kz
