/*
 * Runs the technique driver once on the loaded tables, then reports the ranks, moves and block map
 * it left in them, so the run must come before every read.
 */
#include "analysis/TechniqueDriver.h"
#include "cli/Commands.h"

namespace kz::cli {
namespace {

// BaseBlockMap as 729 digits: digit d's 81 entries row by row, digits 1..9.
std::string BlocksString(const Tables& t) {
    std::string blocks;
    blocks.reserve(729);
    for (int d = 1; d <= 9; ++d) {
        for (int y = 1; y <= 9; ++y) {
            for (int x = 1; x <= 9; ++x) {
                // Entry (d, x, y) lands at (d-1)*81 + (y-1)*9 + (x-1): digit 2, row 1, column 3 is
                // at 83. One character per entry holds only values 0 to 9.
                blocks.push_back(static_cast<char>('0' + t.BaseBlockMap[d][x][y]));
            }
        }
    }
    return blocks;
}

void RunStep(Tables& t, const CommandOptions& options, Json& out) {
    RunTechniques(t, {.blockMode = BlockMode::Technique,
                      .answerMode = AnswerMode::None,
                      .highSensitivity = options.Has("--high-sensitivity")});
    out["rank"] = t.WazaRank;
    out["maxRank"] = t.MaxWazaRank;
    out["moves"] = MovesJson(t);
    out["blocks"] = BlocksString(t);
}

}  // namespace

Command StepCommand() {
    return {"step",
            "one run of the technique driver: the rank it stopped at, its moves and the blocks",
            {"--high-sensitivity"},
            RunStep};
}

}  // namespace kz::cli
