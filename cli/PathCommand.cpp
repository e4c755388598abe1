#include "analysis/TechniqueDriver.h"
#include "cli/Commands.h"
#include "model/BoardText.h"
#include "model/DigitBits.h"

namespace kz::cli {
namespace {

// Every step fills at least one cell or ends the walk, so it ends within 81
// steps even on a board that breaks the rules.
void RunPath(Tables& t, const CommandOptions&, Json& out) {
    Json ranks = Json::array();
    while (!BoardFull(t.CellValue)) {
        RunTechniques(t, {.blockMode = BlockMode::Technique, .answerMode = AnswerMode::None});
        ranks.push_back(t.WazaRank);
        if (t.WazaRank == RankNoProgress || PlaceDeterminedMoves(t) == 0) break;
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
