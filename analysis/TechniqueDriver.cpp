#include "analysis/TechniqueDriver.h"

#include "analysis/Blocks.h"
#include "analysis/BoxLine.h"
#include "analysis/DeterminedMoves.h"
#include "analysis/Fish.h"
#include "analysis/Subsets.h"
#include "analysis/Trials.h"

namespace kz {
namespace {

void RaiseMaxRank(Tables& t, int rank) {
    if (t.MaxWazaRank < rank) t.MaxWazaRank = rank;
}

// Ends a rank: true (and the rank recorded) when its blocks revealed a move.
bool StopsAt(Tables& t, int rank) {
    if (!MovesFound(t)) return false;
    t.WazaRank = rank;
    RaiseMaxRank(t, rank);
    return true;
}

// Enters rank 4 and above: the rank is current (and reached) unless the board
// is full.
void EnterRank(Tables& t, bool full, int rank) {
    if (full) return;
    t.WazaRank = rank;
    RaiseMaxRank(t, rank);
}

// Rank 1: the basic blocks and the singles they give. True when the driver
// goes on to the technique ranks.
bool BasicRank(Tables& t) {
    t.WazaRank = 1;
    ComputeBaseBlocks(t);
    FindDeterminedMoves(t);
    if (MovesFound(t)) RaiseMaxRank(t, 1);
    if (t.BlockMode == BlockMode::Basic && t.AnswerMode == AnswerMode::FirstMove) {
        TidyDeterminedMoves(t, TidyMode::Merge);
    }
    if (t.BlockMode == BlockMode::Technique) TidyDeterminedMoves(t, TidyMode::EasyOnly);
    return !MovesFound(t) && t.BlockMode == BlockMode::Technique;
}

// Rank 2 reports every single it finds, hard ones included.
bool BoxLineRank(Tables& t) {
    ComputeBaseBlocks(t);
    ApplyPointing(t);
    FindDeterminedMoves(t);
    if (t.AnswerMode == AnswerMode::FirstMove) TidyDeterminedMoves(t, TidyMode::Merge);
    return StopsAt(t, 2);
}

// Ranks 3 and up end alike: the rank's blocks, then a new move list.
bool TechniqueRank(Tables& t, bool full, int rank) {
    if (rank == 3) {
        if (!full) t.WazaRank = 3;
    } else {
        EnterRank(t, full, rank);
    }
    ApplyTechniqueRank(t, rank);
    FindDeterminedMoves(t);
    return StopsAt(t, rank);
}

}  // namespace

void ApplyTechniqueRank(Tables& t, int rank) {
    switch (rank) {
        case 3:
            t.WazaBlockMap = {};
            SearchNakedSubsets(t, 3);
            break;
        case 4:
            SearchHiddenSubsets(t, 3);
            break;
        case 5:
            SearchSwordFish(t);
            SearchJellyFish(t);
            SearchFinSwordFish(t);
            SearchNakedSubsets(t, 3);
            SearchNakedSubsets(t, 4);
            SearchHiddenSubsets(t, 3);
            SearchHiddenSubsets(t, 4);
            break;
        case 6:
            DeepTrial(t, 6);
            MergeTechniqueBlocks(t, t.WazaRank);
            return;
        case 7:
            // DeepTrial(7) leaves every technique entry merged already.
            DeepTrial(t, 7);
            return;
        default:
            return;
    }
    TrialPlacement(t);
    MergeTechniqueBlocks(t, t.WazaRank);
}

void RebuildBelowRank(Tables& t, int rank) {
    ComputeBaseBlocks(t);
    if (rank >= 3) ApplyPointing(t);
    for (int r = 3; r < rank; ++r) {
        t.WazaRank = r;
        ApplyTechniqueRank(t, r);
    }
}

void RunTechniques(Tables& t) {
    if (t.BlockMode == BlockMode::Manual) return;
    if (!BasicRank(t)) return;
    const bool full = BoardFull(t.CellValue);
    if (BoxLineRank(t)) return;
    for (int rank = 3; rank <= 7; ++rank) {
        if (TechniqueRank(t, full, rank)) return;
    }
    if (full) return;
    t.WazaRank = RankNoProgress;
    RaiseMaxRank(t, RankNoProgress);
}

}  // namespace kz
