/*
 * Shows the determined moves of a board in three forms: as found, merged and easy only. Both tidy
 * modes start from the same saved list, which is put back between them.
 */
#include "analysis/Blocks.h"
#include "analysis/DeterminedMoves.h"
#include "cli/Commands.h"

namespace kz::cli {
namespace {

// The raw list saved before a tidy so that each mode works on a fresh copy.
struct MoveList {
    decltype(Tables::FixedMoveValue) value;
    decltype(Tables::FixedMoveX) x;
    decltype(Tables::FixedMoveY) y;
    decltype(Tables::FixedMoveKind) kind;
    int count;
};

MoveList SaveMoves(const Tables& t) {
    // Filled by position, so the order must match the fields of MoveList.
    return {t.FixedMoveValue, t.FixedMoveX, t.FixedMoveY, t.FixedMoveKind, t.FixedMoveCount};
}

void RestoreMoves(Tables& t, const MoveList& m) {
    t.FixedMoveValue = m.value;
    t.FixedMoveX = m.x;
    t.FixedMoveY = m.y;
    t.FixedMoveKind = m.kind;
    t.FixedMoveCount = m.count;
}

void RunMoves(Tables& t, const CommandOptions&, Json& out) {
    ComputeBaseBlocks(t);
    FindDeterminedMoves(t);
    // Taken before the first tidy, which works on the list in the tables.
    const MoveList raw = SaveMoves(t);
    out["raw"] = MovesJson(t);
    TidyDeterminedMoves(t, TidyMode::Merge);
    out["tidy1"] = MovesJson(t);
    RestoreMoves(t, raw);
    TidyDeterminedMoves(t, TidyMode::EasyOnly);
    out["tidy2"] = MovesJson(t);
    // Written after the second tidy; RestoreMoves puts back only the move lists and their count.
    out["candidates"] = CandidatesJson(t);
}

}  // namespace

Command MovesCommand() {
    return {"moves",
            "determined moves as found and after each tidy mode, and the candidates",
            {},
            RunMoves};
}

}  // namespace kz::cli
