#include "analysis/TechniqueDriver.h"

#include "analysis/Blocks.h"
#include "analysis/BoxLine.h"
#include "analysis/DeterminedMoves.h"
#include "analysis/Fish.h"
#include "analysis/Subsets.h"
#include "analysis/Trials.h"

namespace kz {
namespace {

bool MovesExist(const Tables& t) {
    return t.FixedMoveValue[1] != 0;
}

void RaiseMaxRank(Tables& t, int rank) {
    if (t.MaxWazaRank < rank) t.MaxWazaRank = rank;
}

bool BoardFull(const Tables& t) {
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (t.CellValue[x][y] == 0) return false;
        }
    }
    return true;
}

// Ends a rank: true (and the rank recorded) when its blocks revealed a move.
bool StopsAt(Tables& t, int rank) {
    if (!MovesExist(t)) return false;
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
    if (MovesExist(t)) RaiseMaxRank(t, 1);
    if (t.BlockMode == BlockModeBasic && t.AnswerMode == 1) TidyDeterminedMoves(t, 1);
    if (t.BlockMode == BlockModeTechnique) TidyDeterminedMoves(t, 2);
    return !MovesExist(t) && t.BlockMode == BlockModeTechnique;
}

// Rank 2 reports every single it finds, hard ones included.
bool BoxLineRank(Tables& t) {
    ComputeBaseBlocks(t);
    ApplyPointing(t);
    FindDeterminedMoves(t);
    if (t.AnswerMode == 1) TidyDeterminedMoves(t, 1);
    return StopsAt(t, 2);
}

// The pattern ranks 3..5 end alike: the trials, the rank's blocks merged into
// the displayed map, and a new move list.
bool TrialsThenMoves(Tables& t, int rank) {
    TrialPlacement(t);
    MergeTechniqueBlocks(t, t.WazaRank);
    FindDeterminedMoves(t);
    return StopsAt(t, rank);
}

bool NakedTripleRank(Tables& t, bool full) {
    if (!full) t.WazaRank = 3;
    t.WazaBlockMap = {};
    SearchNakedSubsets(t, 3);
    return TrialsThenMoves(t, 3);
}

bool HiddenTripleRank(Tables& t, bool full) {
    EnterRank(t, full, 4);
    SearchHiddenSubsets(t, 3);
    return TrialsThenMoves(t, 4);
}

bool FishAndQuadRank(Tables& t, bool full) {
    EnterRank(t, full, 5);
    SearchSwordFish(t);
    SearchJellyFish(t);
    SearchFinSwordFish(t);
    SearchNakedSubsets(t, 3);
    SearchNakedSubsets(t, 4);
    SearchHiddenSubsets(t, 3);
    SearchHiddenSubsets(t, 4);
    return TrialsThenMoves(t, 5);
}

bool DeepTrialRank(Tables& t, bool full, int rank) {
    EnterRank(t, full, rank);
    DeepTrial(t, rank);
    // DeepTrial(7) leaves every technique entry merged already.
    if (rank == 6) MergeTechniqueBlocks(t, t.WazaRank);
    FindDeterminedMoves(t);
    return StopsAt(t, rank);
}

}  // namespace

void RunTechniques(Tables& t) {
    if (t.BlockMode == BlockModeManual) return;
    if (!BasicRank(t)) return;
    const bool full = BoardFull(t);
    if (BoxLineRank(t) || NakedTripleRank(t, full) || HiddenTripleRank(t, full) ||
        FishAndQuadRank(t, full) || DeepTrialRank(t, full, 6) || DeepTrialRank(t, full, 7)) {
        return;
    }
    if (full) return;
    t.WazaRank = RankNoProgress;
    RaiseMaxRank(t, RankNoProgress);
}

}  // namespace kz
