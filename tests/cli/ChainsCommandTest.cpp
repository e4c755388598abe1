/*
 * Runs the chains and bbplot commands inside the test process on one hard puzzle. RunCliOn takes
 * the arguments and the input text and gives back the exit status, the parsed JSON objects and the
 * error text. The tests check the loops and link slots in those objects, how options change the
 * number of loops, and that bad options end with status 2 and no object.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/Runner.h"
#include "support/CliRun.h"

namespace kz::cli {
namespace {

using Result = testing::CliResult;
using testing::RunCliOn;

const std::string Hard =
    "9..1.7.5....8..3...18..2....96...1..1...7...5..3...64....2..98...1..3....6.4.5..2";

TEST(ChainsCommand, ReportsEachLoopWithTheLinkStoreItLeft) {
    for (const char* mode : {"--xcycle", "--niceloop"}) {
        const Result r = RunCliOn(
            {"chains", mode, "--cap", "3", "--start", "5,5", "--max-links", "10"}, Hard + "\n");
        ASSERT_EQ(r.status, 0) << r.err;
        ASSERT_EQ(r.objects.size(), 1u);
        const auto& loops = r.objects[0]["loops"];
        ASSERT_EQ(loops.size(), 3u) << "the cap answers No to the third question";
        for (const auto& loop : loops) {
            const int links = loop["links"];
            EXPECT_GE(links, 4);
            EXPECT_LE(links, 10);
            // There may be more slots than the loop has links; only the first `links` are checked
            // below.
            ASSERT_GE(loop["slots"].size(), static_cast<std::size_t>(links));
            for (int j = 0; j < links; ++j) {
                const auto& slot = loop["slots"][static_cast<std::size_t>(j)];
                ASSERT_EQ(slot.size(), 10u);
                EXPECT_EQ(slot[0], j + 1);
                EXPECT_EQ(slot[8], 2) << "medium width";
            }
            const int kind = loop["kind"];
            EXPECT_TRUE(kind == 1 || kind == 5 || kind == 6 || kind == 7);
        }
        // Start cells follow the scan that begins at (5, 5) and wraps after (9, 9).
        int last = 0;
        for (const auto& loop : loops) {
            // The code is 9 * y + x, so (5, 5) gives 50 and (9, 9) gives 90. Cells before the
            // start get 81 more: (1, 1) has 10 and ranks 91, right after (9, 9), and (4, 5) has 49
            // and ranks 130, the last.
            const int code = 9 * loop["start"][1].get<int>() + loop["start"][0].get<int>();
            const int rank = code < 50 ? code + 81 : code;
            // Equal ranks are allowed, as several loops may start at one cell.
            EXPECT_GE(rank, last);
            last = rank;
        }
    }
}

TEST(ChainsCommand, HidingAndGroupingChangeWhatIsShown) {
    const auto count = [](const std::vector<std::string>& args) {
        const Result r = RunCliOn(args, Hard + "\n");
        EXPECT_EQ(r.status, 0) << r.err;
        return r.objects.at(0)["loops"].size();
    };
    const auto shown = count({"chains", "--xcycle"});
    EXPECT_LT(shown, count({"chains", "--xcycle", "--no-hide"}));
    EXPECT_GT(shown, count({"chains", "--xcycle", "--no-grouping"}));
}

TEST(ChainsCommand, RefusesBadOptions) {
    // The puzzle itself is good, so each refusal comes from the options alone. A link limit of 3
    // or 19 is refused, while the first test runs with 10.
    const std::vector<std::vector<std::string>> cases{
        {"chains"},
        {"chains", "--xcycle", "--niceloop"},
        {"chains", "--xcycle", "--max-links", "3"},
        {"chains", "--xcycle", "--max-links", "19"},
        {"chains", "--xcycle", "--max-links", "8x"},
        {"chains", "--xcycle", "--start", "0,1"},
        {"chains", "--xcycle", "--start", "5"},
        {"chains", "--xcycle", "--cap", "0"},
        {"chains", "--xcycle", "--cap"},
        {"bbplot", "--xcycle"},
    };
    for (const auto& args : cases) {
        const Result r = RunCliOn(args, Hard + "\n");
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_TRUE(r.objects.empty());
        EXPECT_NE(r.err.find("kazumado-cli"), std::string::npos);
    }
}

TEST(BBPlotCommand, ListsTheStoreWithStrongLinksFirst) {
    const Result r = RunCliOn({"bbplot"}, Hard + "\n");
    ASSERT_EQ(r.status, 0);
    const auto& slots = r.objects.at(0)["slots"];
    ASSERT_FALSE(slots.empty());
    bool weak = false;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i][0], i + 1);
        EXPECT_EQ(slots[i][6], slots[i][1]) << "colour of the digit";
        // Stays true from the first weak link (2) on, so a strong link (1) in a later slot fails
        // the next check.
        weak = weak || slots[i][7] == 2;
        EXPECT_FALSE(weak && slots[i][7] == 1);
    }
    // Without a weak link in the store the order check above would have passed without testing
    // anything.
    EXPECT_TRUE(weak);
}

}  // namespace
}  // namespace kz::cli
