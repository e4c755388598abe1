#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "analysis/TechniqueDriver.h"
#include "cli/Runner.h"
#include "model/BoardText.h"

namespace kz::cli {
namespace {

struct Result {
    int status;
    std::vector<nlohmann::json> objects;
};

Result RunCliOn(const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    Result r{RunCli(args, {in, out, err}), {}};
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        r.objects.push_back(nlohmann::json::parse(line));
    return r;
}

// Stops at rank 6 on its first step (magictour top1465).
const std::string Rank6 =
    "12......9.5..9.2.3........4.3.........18.........246......67.5...2.41.7.9........";
// No rank up to 7 gets anywhere after a few steps.
const std::string Rank8 =
    "4..6..3...1..2..6...8..7..19..8..5...4..5..1......2..75.....6...3..8..4......9..5";
const std::string Solved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

TEST(StepCommand, ReportsTheDriverRunAndEveryBlockByDigitRowAndColumn) {
    for (const bool high : {false, true}) {
        std::vector<std::string> args{"step"};
        if (high) args.push_back("--high-sensitivity");
        const Result r = RunCliOn(args, Rank6 + "\n");
        ASSERT_EQ(r.status, 0);
        ASSERT_EQ(r.objects.size(), 1u);
        const auto& step = r.objects[0];
        Tables t;
        LoadGivens(t, Rank6);
        t.BlockMode = BlockModeTechnique;
        t.HighSensitivity = high ? 1 : 0;
        RunTechniques(t);
        EXPECT_EQ(step["rank"], 6);
        EXPECT_EQ(step["maxRank"], 6);
        EXPECT_EQ(step["moves"].size(), static_cast<std::size_t>(t.FixedMoveCount));
        const std::string blocks = step["blocks"];
        ASSERT_EQ(blocks.size(), 729u);
        for (int d = 1; d <= 9; ++d)
            for (int x = 1; x <= 9; ++x)
                for (int y = 1; y <= 9; ++y)
                    ASSERT_EQ(blocks[static_cast<std::size_t>((d - 1) * 81 + (y - 1) * 9 + x - 1)],
                              '0' + t.BaseBlockMap[d][x][y])
                        << "d" << d << " (" << x << "," << y << ")";
    }
}

TEST(PathCommand, WalksUntilTheBoardIsFullOrNothingAdvances) {
    struct Case {
        std::string puzzle;
        bool solved;
        int lastRank;
    };
    const std::string twoOnesInARow = "11" + std::string(79, '.');
    for (const Case& c : {Case{Rank6, true, 0}, Case{Rank8, false, 8},
                          Case{twoOnesInARow, false, -1}, Case{Solved, true, -1}}) {
        const Result r = RunCliOn({"path"}, c.puzzle + "\n");
        ASSERT_EQ(r.status, 0);
        const auto& path = r.objects.at(0);
        const std::string board = path["solved"];
        EXPECT_EQ(board.find('.') == std::string::npos, c.solved) << c.puzzle;
        const auto& ranks = path["ranks"];
        int highest = 0;
        for (const auto& rank : ranks) highest = std::max(highest, rank.get<int>());
        EXPECT_EQ(path["maxRank"], highest) << c.puzzle;
        if (c.lastRank > 0) {
            EXPECT_EQ(ranks.back(), c.lastRank) << c.puzzle;
        }
        if (c.puzzle == Solved) {
            EXPECT_TRUE(ranks.empty());
        }
    }
}

}  // namespace
}  // namespace kz::cli
