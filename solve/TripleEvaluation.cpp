#include "solve/TripleEvaluation.h"

#include "analysis/Blocks.h"
#include "analysis/BoxLine.h"
#include "analysis/DeterminedMoves.h"
#include "analysis/Fish.h"
#include "analysis/GenerationTrials.h"
#include "analysis/Singles.h"
#include "analysis/Subsets.h"
#include "analysis/TechniqueDriver.h"
#include "analysis/Trials.h"
#include "solve/SeedGrid.h"

namespace kz {
namespace {

constexpr int TechniqueRank = 4;

// The board of one try: the cells in the board, the open digits as masks. The
// singles, pointing and the dead-end test read the masks only; the block maps
// are kept as well where a technique step will read them.
class TryBoard {
  public:
    TryBoard(Board& t, const OpenDigits& open, bool keepBlocks)
        : t_(t), open_(open), keepBlocks_(keepBlocks) {}

    // Adds the blocks of a digit already written into its cell.
    void Block(int x, int y, int d) {
        MarkPlacementOpen(open_, x, y, d);
        if (keepBlocks_) MarkPlacement(t_, x, y, d);
    }

    // Writes every move of the board's list into its empty cell. False when
    // a move meets a cell holding another digit.
    bool PlayListedMoves() {
        for (int i = 1; i <= t_.FixedMoveCount; ++i) {
            if (!Play(t_.FixedMoveX[i], t_.FixedMoveY[i], t_.FixedMoveValue[i])) return false;
        }
        return true;
    }

    // Singles until none is left, with pointing after every round that found
    // some; false on a clash. Pointing that rules nothing out leaves the board
    // that just had no single.
    bool PlaySingles() {
        for (;;) {
            bool found = false;
            for (FindSingles(open_, singles_); singles_.count > 0; FindSingles(open_, singles_)) {
                if (!PlayFoundSingles()) return false;
                found = true;
            }
            if (!found || !Point()) return true;
        }
    }

    // Pointing; whether it ruled anything out.
    bool Point() {
        bool any = false;
        PointingReach(open_).ForEachRuledOut(open_, [&](int x, int y, unsigned pointed) {
            open_[x][y] &= ~pointed;
            any = true;
            if (!keepBlocks_) return;
            for (; pointed != 0; pointed &= pointed - 1)
                t_.BaseBlockMap[LowestDigit(pointed)][x][y] = 2;
        });
        return any;
    }

    bool DeadEnd() { return CheckDeadEnd(t_, open_).Found(); }

    // The cells the try filled so far.
    int Filled() const { return filled_; }

    // Takes the open digits from the map again, after a technique step.
    void ReadBlocks() { open_ = OpenDigitsOf(t_); }

  private:
    bool Play(int x, int y, int d) {
        if (t_.CellValue[x][y] == 0) {
            t_.CellValue[x][y] = d;
            Block(x, y, d);
            ++filled_;
            return true;
        }
        return t_.CellValue[x][y] == d;
    }

    bool PlayFoundSingles() {
        for (int i = 0; i < singles_.count; ++i) {
            const Single& s = singles_.items[static_cast<std::size_t>(i)];
            if (!Play(s.x, s.y, s.digit)) return false;
        }
        return true;
    }

    Board& t_;
    OpenDigits open_;
    const bool keepBlocks_;
    Singles singles_;
    int filled_ = 0;
};

void SubsetSearches(Board& t) {
    SearchNakedSubsets(t, 3);
    SearchNakedSubsets(t, 4);
    MergeTechniqueBlocks(t, TechniqueRank);
    SearchHiddenSubsets(t, 3);
    SearchHiddenSubsets(t, 4);
    MergeTechniqueBlocks(t, TechniqueRank);
}

void FishSearches(Board& t) {
    SearchFish(t);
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

}  // namespace

void ClearTry(Board& t, const TripleStart& start) {
    std::array<int, 3> triple{};
    for (std::size_t k = 0; k < 3; ++k) triple[k] = t.CellValue[start.xs[k]][start.ys[k]];
    t.CellValue = start.cells;
    for (std::size_t k = 0; k < 3; ++k) t.CellValue[start.xs[k]][start.ys[k]] = triple[k];
}

int PlayLogic(Board& t, GenerationMode mode, const GenerationOptions& options,
              const TripleStart& start, bool& techniqueMoves) {
    ClearTry(t, start);
    const bool techniqueMode = mode != GenerationMode::Basic;
    if (techniqueMode) {
        t.BaseBlockMap = start.blocks;
        t.WazaBlockMap = {};
    }
    TryBoard board(t, start.open, techniqueMode);
    techniqueMoves = false;
    for (int i = 0; i < 3; ++i) {
        board.Block(start.xs[i], start.ys[i], t.CellValue[start.xs[i]][start.ys[i]]);
    }
    board.Point();
    for (;;) {
        if (!board.PlaySingles() || board.DeadEnd()) return -1;
        if (!techniqueMode) break;
        RunTechniqueStep(t, mode, options);
        if (!MovesFound(t)) break;
        board.ReadBlocks();
        if (!board.PlayListedMoves()) return -1;
        techniqueMoves = true;
    }
    return board.Filled();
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
