#include "analysis/TechniqueDriver.h"

#include "analysis/Blocks.h"
#include "analysis/BoxLine.h"
#include "analysis/DeterminedMoves.h"
#include "analysis/Fish.h"
#include "analysis/Subsets.h"
#include "analysis/Trials.h"

namespace kz {
namespace {

void RaiseMaxRank(Board& t, int rank) {
    if (t.MaxWazaRank < rank) t.MaxWazaRank = rank;
}

// Ends a rank: true (and the rank recorded) when its blocks revealed a move.
bool StopsAt(Board& t, int rank) {
    if (!MovesFound(t)) return false;
    t.WazaRank = rank;
    RaiseMaxRank(t, rank);
    return true;
}

// Enters rank 4 and above: the rank is current (and reached) unless the board
// is full.
void EnterRank(Board& t, bool full, int rank) {
    if (full) return;
    t.WazaRank = rank;
    RaiseMaxRank(t, rank);
}

// Rank 1: the basic blocks and the singles they give. True when the driver
// goes on to the technique ranks.
bool BasicRank(Board& t, const TechniqueOptions& options) {
    t.WazaRank = 1;
    ComputeBaseBlocks(t);
    FindDeterminedMoves(t);
    if (MovesFound(t)) RaiseMaxRank(t, 1);
    const bool technique = options.blockMode == BlockMode::Technique;
    if (options.blockMode == BlockMode::Basic && options.answerMode == AnswerMode::FirstMove) {
        TidyDeterminedMoves(t, TidyMode::Merge);
    }
    if (technique) TidyDeterminedMoves(t, TidyMode::EasyOnly);
    return !MovesFound(t) && technique;
}

// Rank 2 reports every single it finds, hard ones included.
bool BoxLineRank(Board& t, AnswerMode answerMode) {
    ComputeBaseBlocks(t);
    ApplyPointing(t);
    FindDeterminedMoves(t);
    if (answerMode == AnswerMode::FirstMove) TidyDeterminedMoves(t, TidyMode::Merge);
    return StopsAt(t, 2);
}

// Ranks 3 and up end alike: the rank's blocks, then a new move list.
bool TechniqueRank(Board& t, bool full, int rank, bool highSensitivity) {
    if (rank == 3) {
        if (!full) t.WazaRank = 3;
    } else {
        EnterRank(t, full, rank);
    }
    ApplyTechniqueRank(t, rank, highSensitivity);
    FindDeterminedMoves(t);
    return StopsAt(t, rank);
}

}  // namespace

void ApplyTechniqueRank(Board& t, int rank, bool highSensitivity) {
    switch (rank) {
        case 3:
            t.WazaBlockMap = {};
            SearchNakedSubsets(t, 3);
            break;
        case 4:
            SearchHiddenSubsets(t, 3);
            break;
        case 5:
            SearchFish(t);
            SearchNakedSubsets(t, 3);
            SearchNakedSubsets(t, 4);
            SearchHiddenSubsets(t, 3);
            SearchHiddenSubsets(t, 4);
            break;
        case 6:
            DeepTrial(t, 6, highSensitivity);
            MergeTechniqueBlocks(t, t.WazaRank);
            return;
        case 7:
            // DeepTrial(7) leaves every technique entry merged already.
            DeepTrial(t, 7, highSensitivity);
            return;
        default:
            return;
    }
    TrialPlacement(t);
    MergeTechniqueBlocks(t, t.WazaRank);
}

void RebuildBelowRank(Board& t, int rank, bool highSensitivity) {
    ComputeBaseBlocks(t);
    if (rank >= 3) ApplyPointing(t);
    for (int r = 3; r < rank; ++r) {
        t.WazaRank = r;
        ApplyTechniqueRank(t, r, highSensitivity);
    }
}

void RunTechniques(Board& t, const TechniqueOptions& options) {
    if (options.blockMode == BlockMode::Manual) return;
    if (!BasicRank(t, options)) return;
    const bool full = BoardFull(t.CellValue);
    if (BoxLineRank(t, options.answerMode)) return;
    for (int rank = 3; rank <= options.highestRank; ++rank) {
        if (TechniqueRank(t, full, rank, options.highSensitivity)) return;
    }
    if (full) return;
    t.WazaRank = RankNoProgress;
    RaiseMaxRank(t, RankNoProgress);
}

}  // namespace kz
