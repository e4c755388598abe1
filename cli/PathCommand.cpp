#include "analysis/TechniqueDriver.h"
#include "cli/Commands.h"
#include "model/BoardText.h"

namespace kz::cli {
namespace {

bool BoardFull(const Tables& t) {
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (t.CellValue[x][y] == 0) return false;
        }
    }
    return true;
}

// Places the driver's moves, the first move for a cell winning; returns how
// many cells were filled.
int PlaceMoves(Tables& t) {
    int placed = 0;
    for (int i = 1; i <= t.FixedMoveCount; ++i) {
        int& cell = t.CellValue[t.FixedMoveX[i]][t.FixedMoveY[i]];
        if (cell != 0) continue;
        cell = t.FixedMoveValue[i];
        ++placed;
    }
    return placed;
}

// Every step fills at least one cell or ends the walk, so it ends within 81
// steps even on a board that breaks the rules.
void RunPath(Tables& t, const CommandOptions&, Json& out) {
    t.BlockMode = BlockModeTechnique;
    t.AnswerMode = 0;
    Json ranks = Json::array();
    while (!BoardFull(t)) {
        RunTechniques(t);
        ranks.push_back(t.WazaRank);
        if (t.WazaRank == RankNoProgress || PlaceMoves(t) == 0) break;
    }
    out["ranks"] = ranks;
    out["maxRank"] = t.MaxWazaRank;
    out["solved"] = BoardString(t);
}

}  // namespace

Command PathCommand() {
    return {"path",
            "the driver step after step, placing its moves: the rank of each step and the board",
            {},
            RunPath};
}

}  // namespace kz::cli
