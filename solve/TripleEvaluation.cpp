#include "solve/TripleEvaluation.h"

#include "analysis/Blocks.h"
#include "analysis/BoxLine.h"
#include "analysis/DeterminedMoves.h"
#include "analysis/Fish.h"
#include "analysis/GenerationTrials.h"
#include "analysis/Subsets.h"
#include "analysis/TechniqueDriver.h"
#include "analysis/Trials.h"
#include "model/Givens.h"
#include "solve/SeedGrid.h"

namespace kz {
namespace {

constexpr int TechniqueRank = 4;

// Writes every move of the list into its empty cell. Returns the moves'
// count, or -1 when a move meets a cell holding another digit.
int PlayMoves(Board& t) {
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        const int x = t.FixedMoveX[i], y = t.FixedMoveY[i], d = t.FixedMoveValue[i];
        if (t.CellValue[x][y] == 0) {
            t.CellValue[x][y] = d;
            MarkPlacement(t, x, y, d);
        } else if (t.CellValue[x][y] != d) {
            return -1;
        }
    }
    return t.FixedMoveCount;
}

// Singles until none is left, with pointing after every round that found
// some; false on a clash.
bool PlaySingles(Board& t) {
    for (;;) {
        bool found = false;
        for (FindDeterminedMoves(t); MovesFound(t); FindDeterminedMoves(t)) {
            if (PlayMoves(t) < 0) return false;
            found = true;
        }
        if (!found) return true;
        ApplyPointing(t);
    }
}

void SubsetSearches(Board& t) {
    SearchNakedSubsets(t, 3);
    SearchNakedSubsets(t, 4);
    MergeTechniqueBlocks(t, TechniqueRank);
    SearchHiddenSubsets(t, 3);
    SearchHiddenSubsets(t, 4);
    MergeTechniqueBlocks(t, TechniqueRank);
}

void FishSearches(Board& t) {
    SearchSwordFish(t);
    SearchJellyFish(t);
    SearchFinSwordFish(t);
    MergeTechniqueBlocks(t, TechniqueRank);
}

// The techniques of the mode, in their fixed order. The trial engine leaves
// WazaRank at 1, so what the later searches record after it stays out of
// BaseBlockMap.
void RunTechniqueStep(Board& t, GenerationMode mode, const GenerationOptions& options) {
    const int level = static_cast<int>(mode);
    const bool high = mode == GenerationMode::TechniqueH;
    const int families = options.wazaLChoice;
    t.WazaRank = TechniqueRank;
    if (families == 0 || high) {
        GenerationTrial(t, level);
        SubsetSearches(t);
        FishSearches(t);
    }
    if (!high && (families == 1 || families == 3)) SubsetSearches(t);
    if (!high && (families == 2 || families == 3)) FishSearches(t);
    if (high) {
        SearchNakedSubsets(t, 3);
        SearchNakedSubsets(t, 4);
        SearchHiddenSubsets(t, 3);
        SearchHiddenSubsets(t, 4);
        FishSearches(t);
        if (options.hRank7) DeepTrial(t, 7, options.highSensitivity);
    }
    t.WazaRank = 1;
    FindDeterminedMoves(t);
}

int CountFilledNonGivens(const Board& t) {
    int filled = 0;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (t.InitialSet[x][y] == 0 && t.CellValue[x][y] != 0) ++filled;
        }
    }
    return filled;
}

}  // namespace

int PlayLogic(Board& t, GenerationMode mode, const GenerationOptions& options,
              const TripleStart& start, bool& techniqueMoves) {
    ClearNonGivens(t);
    t.BaseBlockMap = start.blocks;
    t.WazaBlockMap = {};
    techniqueMoves = false;
    for (int i = 0; i < 3; ++i) {
        MarkPlacement(t, start.xs[i], start.ys[i], t.CellValue[start.xs[i]][start.ys[i]]);
    }
    ApplyPointing(t);
    for (;;) {
        if (!PlaySingles(t)) return -1;
        FindDeadEnd(t);
        if (t.ReasonCode > 0) return -1;
        if (mode == GenerationMode::Basic) break;
        RunTechniqueStep(t, mode, options);
        if (!MovesFound(t)) break;
        if (PlayMoves(t) < 0) return -1;
        techniqueMoves = true;
    }
    return CountFilledNonGivens(t);
}

bool TooEasy(const Board& t, GenerationMode mode) {
    const int limit = mode == GenerationMode::TechniqueL ? 2 : 3;
    for (int d = 1; d <= 9; ++d) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                if (t.BaseBlockMap[d][x][y] > limit || t.WazaBlockMap[d][x][y] > limit)
                    return false;
            }
        }
    }
    return true;
}

}  // namespace kz
