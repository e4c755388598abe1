/*
 * Makes a puzzle by emptying cells of a complete grid and checking how far logic can refill them.
 * GenerateByElimination builds and shuffles a grid, then hands it to Eliminator, whose steps run
 * random trials, score the cells and settle a set to remove, and then to ThinGivens, which tests
 * the surviving givens one at a time. The steps share removed_, the cells emptied so far, and
 * InitialSet, which pins cells that logic could not refill. A stop request makes each stage return
 * false, and the outermost one restores the board.
 */
#include "solve/EliminationGenerator.h"

#include <utility>

#include "analysis/Blocks.h"
#include "analysis/BoxLine.h"
#include "analysis/DeterminedMoves.h"
#include "analysis/GenerationTrials.h"
#include "model/Cell.h"
#include "model/Givens.h"
#include "solve/SeedGrid.h"
#include "solve/Shuffle.h"

namespace kz {
namespace {

constexpr int EliminationSwapRange = 8;
constexpr int NoUnsolvedYet = 10000;
constexpr int ScoreScale = 1000;

// Per-cell tables indexed by the cell index c = 1..81, row by row.
using CellTable = std::array<int, 82>;

Cell CellAt(int c) {
    return CellAtCounterIndex(c - 1);
}

void WriteMoves(Board& t) {
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        t.CellValue[t.FixedMoveX[i]][t.FixedMoveY[i]] = t.FixedMoveValue[i];
    }
}

// Singles with pointing, round after round, until a round finds none.
void Propagate(Board& t) {
    // WriteMoves changes only CellValue, so each round computes the blocks afresh before looking
    // for moves.
    for (;;) {
        ComputeBaseBlocks(t);
        ApplyPointing(t);
        FindDeterminedMoves(t);
        if (!MovesFound(t)) return;
        WriteMoves(t);
    }
}

bool Asked(const std::function<bool()>& stopRequested) {
    return stopRequested && stopRequested();
}

class Eliminator {
  public:
    Eliminator(Board& t, RandomSource& random, const std::function<void(int)>& onStep,
               const std::function<bool()>& stopRequested)
        : board_(t),
          random_(random),
          onStep_(onStep),
          stopRequested_(stopRequested),
          grid_(t.CellValue) {}

    // False when the caller asked to stop.
    bool Run() {
        board_.InitialSet = {};
        board_.CheckMark = {};
        removed_ = {};
        for (int k = 1; k <= EliminationSteps; ++k) {
            if (!RunStep(k)) return false;
        }
        for (int c = 1; c <= 81; ++c) {
            const auto [x, y] = CellAt(c);
            if (removed_[c] == 0) {
                board_.CellValue[x][y] = grid_[x][y];
                board_.InitialSet[x][y] = 1;
            }
            if (board_.InitialSet[x][y] == 0) board_.CellValue[x][y] = 0;
        }
        return true;
    }

  private:
    // The grid with the cells of `emptied` (1) removed, fixed givens kept.
    void LoadWithout(const CellTable& emptied) {
        for (int c = 1; c <= 81; ++c) {
            const auto [x, y] = CellAt(c);
            board_.CellValue[x][y] = emptied[c] == 1 ? 0 : grid_[x][y];
        }
    }

    // Cells marked in `work` are left out, so a trial is judged on its own removals and not on
    // those of earlier steps; an all-zero table counts every empty cell.
    int CountUnsolved(const CellTable& work) const {
        int unsolved = 0;
        for (int c = 1; c <= 81; ++c) {
            const auto [x, y] = CellAt(c);
            if (board_.CellValue[x][y] == 0 && work[c] == 0) ++unsolved;
        }
        return unsolved;
    }

    bool RunStep(int k) {
        const EliminationStep& s = StepTable[static_cast<std::size_t>(k)];
        if (onStep_) onStep_(k);
        removeCount_ = {};
        failCount_ = {};
        score_ = {};
        CellTable bestSet{};
        int bestUnsolved = NoUnsolvedYet;
        int bestTotal = 0;
        for (int selection = 1; selection <= s.selections; ++selection) {
            for (int trial = 1; trial <= s.trialsPerSelection; ++trial) {
                if (Asked(stopRequested_)) return false;
                RunTrial(s);
            }
            ScoreCells();
            // Select adds its marks to work_, which the last trial reset to removed_, so at least
            // one trial must come before it.
            const int total = Select(s.cellsSelected);
            LoadWithout(work_);
            Propagate(board_);
            const int unsolved = CountUnsolved({});
            failCount_ = {};
            // A later selection must be no worse on both counts, and an equal one replaces the
            // earlier. The starting values let the first one in, since at most 81 cells can be
            // unsolved.
            if (unsolved <= bestUnsolved && total >= bestTotal) {
                bestUnsolved = unsolved;
                bestTotal = total;
                bestSet = work_;
            }
        }
        // Replaces rather than merges, because work_ began as a copy of removed_ and so already
        // holds the earlier removals.
        removed_ = bestSet;
        for (int c = 1; c <= 81; ++c) {
            const auto [x, y] = CellAt(c);
            board_.CellValue[x][y] =
                removed_[c] == 1 && board_.InitialSet[x][y] == 0 ? 0 : grid_[x][y];
        }
        Propagate(board_);
        FixUnsolvedCells(k == EliminationSteps);
        return true;
    }

    // Removes R(k) random removable cells and lets logic refill them; a trial
    // that leaves too many unsolved counts as failed for every removed cell.
    void RunTrial(const EliminationStep& s) {
        LoadWithout(removed_);
        work_ = removed_;
        CellTable perm{};
        for (int i = 1; i <= 81; ++i) perm[i] = i;
        // Fisher-Yates shuffle: place i swaps with one drawn from i to 81, itself included.
        for (int i = 1; i <= 81; ++i) std::swap(perm[i], perm[RandomBelow(random_, 82 - i) + i]);
        int count = 0;
        for (int i = 1; i <= 81 && count < s.removedPerTrial; ++i) {
            const int c = perm[i];
            const auto [x, y] = CellAt(c);
            int& cell = board_.CellValue[x][y];
            // Cells already emptied or pinned don't use up the quota, so a trial may remove fewer
            // than asked when candidates run out.
            if (cell == 0 || board_.InitialSet[x][y] != 0) continue;
            cell = 0;
            ++removeCount_[c];
            ++count;
        }
        const Grid<std::int32_t> afterRemoval = board_.CellValue;
        Propagate(board_);
        // Undoing the refills leaves every cell this trial removed empty, so the loop below counts
        // each as a failure. In step 1, 14 unsolved cells are still accepted and 15 are not.
        if (CountUnsolved(work_) > s.unsolvedAllowed) board_.CellValue = afterRemoval;
        for (int c = 1; c <= 81; ++c) {
            const auto [x, y] = CellAt(c);
            if (board_.CellValue[x][y] == 0 && work_[c] == 0) ++failCount_[c];
        }
    }

    void ScoreCells() {
        for (int c = 1; c <= 81; ++c) {
            const int n = removeCount_[c];
            const auto [x, y] = CellAt(c);
            // Three removals with one failure give (2 * 1000 + 1) / 3 = 667. Cells never removed
            // score 0, which also avoids dividing by zero.
            score_[c] = n == 0 || board_.InitialSet[x][y] == 1
                            ? 0
                            : ((n - failCount_[c]) * ScoreScale + 1) / n;
        }
    }

    // Marks the S best-scoring cells in Work (ties keep the earlier cell) and
    // returns the sum of their scores.
    int Select(int cells) {
        CellTable perm{};
        for (int i = 1; i <= 81; ++i) perm[i] = i;
        int total = 0;
        for (int i = 1; i <= cells; ++i) {
            for (int j = i + 1; j <= 81; ++j) {
                if (score_[perm[j]] > score_[perm[i]]) std::swap(perm[i], perm[j]);
            }
            work_[perm[i]] = 1;
            total += score_[perm[i]];
        }
        return total;
    }

    // Cells logic left empty become fixed givens: the first one in steps 1 to
    // 9, every one in the last step.
    void FixUnsolvedCells(bool every) {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) {
                if (board_.CellValue[x][y] != 0) continue;
                board_.InitialSet[x][y] = 1;
                // The digit itself isn't written here: with the removed mark gone, the next
                // LoadWithout or the end of Run copies it back from grid_.
                removed_[(y - 1) * 9 + x] = 0;
                if (!every) return;
            }
        }
    }

    Board& board_;
    RandomSource& random_;
    const std::function<void(int)>& onStep_;
    const std::function<bool()>& stopRequested_;
    // A copy, because every trial overwrites board_ and takes its digits from here.
    const Grid<std::int32_t> grid_;
    CellTable removed_{};
    CellTable work_{};
    CellTable removeCount_{};
    CellTable failCount_{};
    CellTable score_{};
};

// Whether singles, pointing and the trial engine refill the board's empty
// cells as far as they can; leaves what they filled on the board.
void FillByLogic(Board& t) {
    for (;;) {
        ComputeBaseBlocks(t);
        ApplyPointing(t);
        FindDeterminedMoves(t);
        if (!MovesFound(t)) {
            // The trial engine runs only when the plain round stalls, and the moves must be
            // searched again to pick up what it found.
            EliminationTrial(t);
            FindDeterminedMoves(t);
        }
        if (!MovesFound(t)) return;
        WriteMoves(t);
    }
}

}  // namespace

bool ThinGivens(Board& t, const std::function<bool()>& stopRequested) {
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            const int v = t.CellValue[x][y];
            if (v == 0) continue;
            if (Asked(stopRequested)) return false;
            t.CellValue[x][y] = 0;
            t.InitialSet[x][y] = 0;
            FillByLogic(t);
            // Only this cell is tested: once its digit is back, logic has all that the given
            // offered.
            if (t.CellValue[x][y] == 0) {
                t.CellValue[x][y] = v;
                t.InitialSet[x][y] = 1;
            }
            // Wipes the refilled digits so that the next given is tested against givens alone;
            // InitialSet must be right by now, or a restored given would go too.
            ClearNonGivens(t);
        }
    }
    return true;
}

bool EliminateFromGrid(Board& t, RandomSource& random, const std::function<void(int step)>& onStep,
                       const std::function<bool()>& stopRequested) {
    return Eliminator(t, random, onStep, stopRequested).Run();
}

bool GenerateByElimination(Board& t, RandomSource& random, const EliminationEvents& events) {
    // What a stop leaves: the board before the call, then after each question
    // the caller went on from.
    Board kept = t;
    while (!Asked(events.stopRequested)) {
        if (events.started) events.started();
        BuildSeedGrid(t, random, EliminationSwapRange);
        ShuffleBoard(t, random);
        if (!EliminateFromGrid(t, random, events.step, events.stopRequested) ||
            !ThinGivens(t, events.stopRequested)) {
            break;
        }
        const bool more = events.finished && events.finished(t);
        ClearNonGivens(t);
        if (!more) return true;
        // Updated only when another question follows, so a stop during that one falls back to this
        // board.
        kept = t;
    }
    t = kept;
    return false;
}

}  // namespace kz
