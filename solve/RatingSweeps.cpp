#include "solve/RatingSweeps.h"

#include <array>

#include "analysis/Blocks.h"
#include "analysis/BoxLine.h"
#include "analysis/DeterminedMoves.h"
#include "analysis/TechniqueDriver.h"
#include "model/DigitBits.h"

namespace kz {
namespace {

// Kinds above this one are hard enough that a pointing single is preferred.
constexpr int PreferPointingAbove = 250;
// Lists led by a move easier than this drop the hard kinds.
constexpr int EasyKindLimit = 300;
// Deep trials start at this rank; their sweeps with several moves add to E.
constexpr int FirstDeepTrialRank = 6;

struct Move {
    int value = 0;
    int x = 0;
    int y = 0;
    int kind = 0;
};

// A determined-move list set aside.
struct MoveList {
    std::array<Move, FixedMoveCapacity> moves{};
    int count = 0;
};

int CountEmpties(const Board& t) {
    int empties = 0;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) empties += t.InitialSet[x][y] == 0 ? 1 : 0;
    }
    return empties;
}

// The moves the pointing blocks reveal, with their kinds raised; BaseBlockMap
// is left holding the basic blocks only.
MoveList FindPointingMoves(Board& t) {
    ComputeBaseBlocks(t);
    const DigitMap<std::int32_t> basicBlocks = t.BaseBlockMap;
    ApplyPointing(t);
    FindDeterminedMoves(t);
    MoveList pointing;
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        pointing.moves[pointing.count++] = {t.FixedMoveValue[i], t.FixedMoveX[i], t.FixedMoveY[i],
                                            t.FixedMoveKind[i] + PointingKindShift};
    }
    t.BaseBlockMap = basicBlocks;
    return pointing;
}

// Appends behind the current list as far as it has room.
void AppendMoves(Board& t, const MoveList& list) {
    for (int i = 0; i < list.count && t.FixedMoveCount < FixedMoveCapacity; ++i) {
        const int slot = ++t.FixedMoveCount;
        t.FixedMoveValue[slot] = list.moves[i].value;
        t.FixedMoveX[slot] = list.moves[i].x;
        t.FixedMoveY[slot] = list.moves[i].y;
        t.FixedMoveKind[slot] = list.moves[i].kind;
    }
}

// The list of this sweep's moves, easiest first; the technique driver's when
// neither the basic nor the pointing blocks give one.
void ListSweepMoves(Board& t, bool highSensitivity) {
    t.WazaRank = 1;
    const MoveList pointing = FindPointingMoves(t);
    FindDeterminedMoves(t);
    TidyDeterminedMoves(t, TidyMode::Merge);
    if (pointing.count > 0 && (t.FixedMoveCount == 0 || t.FixedMoveKind[1] > PreferPointingAbove)) {
        AppendMoves(t, pointing);
        if (t.MaxWazaRank == 1) t.MaxWazaRank = 2;
    }
    TidyDeterminedMoves(t, TidyMode::Merge);
    if (t.FixedMoveCount > 0 && t.FixedMoveKind[1] < EasyKindLimit)
        TidyDeterminedMoves(t, TidyMode::EasyOnly);
    if (t.FixedMoveCount > 0) return;
    RunTechniques(t, {.blockMode = BlockMode::Technique, .highSensitivity = highSensitivity});
    FindDeterminedMoves(t);
    TidyDeterminedMoves(t, TidyMode::Merge);
}

// A technique sweep keeps only the moves of its first move's kind.
void KeepFirstKindOnly(Board& t) {
    for (int i = 2; i <= t.FixedMoveCount; ++i) {
        if (t.FixedMoveKind[i] != t.FixedMoveKind[1]) t.FixedMoveKind[i] = DeletedMoveKind;
    }
    TidyDeterminedMoves(t, TidyMode::Merge);
}

void PlaceAndCount(Board& t, RatingTally& tally) {
    if (t.WazaRank >= FirstScoredRank && t.FixedMoveCount >= 2) {
        KeepFirstKindOnly(t);
        if (t.WazaRank >= FirstDeepTrialRank && t.FixedMoveCount >= 2) {
            tally.boxAndDeepSweeps += t.FixedMoveCount / 2;
        }
    }
    if (t.WazaRank >= FirstScoredRank && t.WazaRank <= LastScoredRank) {
        ++tally.rankSweeps[t.WazaRank];
    }
    int boxSingles = 0;
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        const int kind = t.FixedMoveKind[i];
        t.CellValue[t.FixedMoveX[i]][t.FixedMoveY[i]] = t.FixedMoveValue[i];
        ++tally.kindCounts[kind];
        if (kind == BoxSingleKind || kind == PointingBoxSingleKind) ++boxSingles;
    }
    if (boxSingles > 0) ++tally.boxAndDeepSweeps;
    ++tally.sweeps;
}

// One sweep; false when it found no move.
bool Sweep(Board& t, bool highSensitivity, RatingTally& tally) {
    ListSweepMoves(t, highSensitivity);
    if (t.FixedMoveCount == 0) return false;
    PlaceAndCount(t, tally);
    return true;
}

}  // namespace

RatingTally SweepQuestion(Board& t, bool highSensitivity,
                          const std::function<bool()>& stopRequested) {
    t.MaxWazaRank = 1;
    RatingTally tally;
    tally.empties = CountEmpties(t);
    // A full board needs no sweep, and the technique driver a sweep without
    // moves runs would find nothing on it.
    tally.full = BoardFull(t.CellValue);
    bool moved = true;
    while (moved && !tally.full) {
        if (stopRequested && stopRequested()) {
            tally.stopped = true;
            break;
        }
        moved = Sweep(t, highSensitivity, tally);
        tally.full = BoardFull(t.CellValue);
    }
    return tally;
}

}  // namespace kz
