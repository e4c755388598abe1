#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "analysis/TechniqueDriver.h"
#include "cli/Runner.h"
#include "model/BoardText.h"
#include "support/CliRun.h"
#include "support/Puzzles.h"

namespace kz::cli {
namespace {

using Result = testing::CliResult;
using testing::RunCliOn;

// Stops at rank 6 on its first step (magictour top1465).
const std::string Rank6 =
    "12......9.5..9.2.3........4.3.........18.........246......67.5...2.41.7.9........";
// No rank up to 7 gets anywhere after a few steps.
const std::string Rank8 =
    "4..6..3...1..2..6...8..7..19..8..5...4..5..1......2..75.....6...3..8..4......9..5";

TEST(StepCommand, ReportsTheDriverRunAndEveryBlockByDigitRowAndColumn) {
    for (const bool high : {false, true}) {
        std::vector<std::string> args{"step"};
        if (high) args.push_back("--high-sensitivity");
        const Result r = RunCliOn(args, Rank6 + "\n");
        ASSERT_EQ(r.status, 0);
        ASSERT_EQ(r.objects.size(), 1u);
        const auto& step = r.objects[0];
        Board t;
        LoadGivens(t, Rank6);
        RunTechniques(t, {.blockMode = BlockMode::Technique, .highSensitivity = high});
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
    for (const Case& c :
         {Case{Rank6, true, 0}, Case{Rank8, false, 8}, Case{twoOnesInARow, false, -1},
          Case{testing::ClassicSolution, true, -1}}) {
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
        if (c.puzzle == testing::ClassicSolution) {
            EXPECT_TRUE(ranks.empty());
        }
    }
}

// Line 443 of magictour top1465: blocks of ranks 2 to 6 after one driver run.
const std::string Top1465Line443 =
    ".3..8....8.75...62......4..2...6..945...1...7..92......2.6..7.......3...6.8.5.1..";

TEST(ExplainCommand, ThePanelTextsOfEachRankAnsweringYesToEveryQuestion) {
    using Items = nlohmann::json;
    const struct {
        std::string cell;
        int digit;
        int rank;
        Items items;
    } cases[] = {
        {"1,6", 1, 2, Items::parse(R"([[33,"◆Box内 部分確定","ボックス 6","確定数： 1"]])")},
        {"3,1", 1, 3, Items::parse(R"([[43,"◆３国同盟：Box","Box 1","同盟数： 1, 4, 9"],
                          [21,"◆２重確定マス","列6, 行1","確定数： 2 と 6"]])")},
        {"2,8", 1, 4, Items::parse(R"([[22,"◆２重確定列","列6, 行7と行2","確定数： 1"],
                          [22,"◆２重確定列","列6, 行2と行7","確定数： 1"]])")},
        {"3,8", 1, 5,
         Items::parse(R"([[54,"◆Fin付SwordFish","連携行： 2, 4, <7>","数字位置： 2, 3, 6"]])")},
        {"1,7", 9, 6, Items::parse(R"([[33,"◆Box内 数字不足","ボックス 7","不足数： 1"]])")},
        {"2,1", 3, 1, Items::array()},
        {"1,1", 1, 0, Items::array()},
    };
    for (const auto& c : cases) {
        const Result r = RunCliOn({"explain", "--cell", c.cell, "--digit", std::to_string(c.digit)},
                                  Top1465Line443 + "\n");
        ASSERT_EQ(r.status, 0) << c.cell;
        const auto& o = r.objects.at(0);
        EXPECT_EQ(std::to_string(o["x"].get<int>()) + "," + std::to_string(o["y"].get<int>()),
                  c.cell);
        EXPECT_EQ(o["digit"], c.digit);
        EXPECT_EQ(o["rank"], c.rank) << c.cell;
        EXPECT_EQ(o["items"], c.items) << c.cell;
    }
}

TEST(ExplainCommand, FieldsInTheirOrder) {
    std::istringstream in(Top1465Line443 + "\n");
    std::ostringstream out, err;
    ASSERT_EQ(RunCli({"explain", "--cell", "1,7", "--digit", "9"}, {in, out, err}), 0);
    const auto object = nlohmann::ordered_json::parse(out.str());
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"line", "puzzle", "x", "y", "digit", "rank", "items"}));
}

TEST(ExplainCommand, ACellOrDigitOutOfRangeStopsTheWholeCommand) {
    const std::vector<std::string> refused[] = {
        {"explain", "--cell", "0,1", "--digit", "3"},
        {"explain", "--cell", "1,10", "--digit", "3"},
        {"explain", "--cell", "5", "--digit", "3"},
        {"explain", "--cell", "5,5", "--digit", "0"},
        {"explain", "--cell", "5,5", "--digit", "12"},
        {"explain", "--cell", "5,5"},
        {"explain", "--digit", "3"},
        {"explain", "--cell", "5,5", "--digit"},
    };
    for (const auto& args : refused) {
        const Result r = RunCliOn(args, Top1465Line443 + "\n");
        EXPECT_EQ(r.status, 2) << args.size();
        EXPECT_TRUE(r.objects.empty());
    }
}

}  // namespace
}  // namespace kz::cli
