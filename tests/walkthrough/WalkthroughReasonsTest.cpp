// What the walkthrough adds to the blocks' items: each item once in a
// sentence, the deep trial's replay, and where the techniques run out.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/CliRun.h"
#include "support/PuzzleFiles.h"

namespace kz {
namespace {

using nlohmann::json;
using testing::RunCliOn;

// Each path becomes a parameter of WalkthroughEndOfList and so a test of its own.
const char* const HardLists[] = {
    "hard/forum_hardest_1106.txt", "hard/forum_hardest_1905_11plus.txt",
    "hard/magictour_top100.txt",   "hard/magictour_top1465.txt",
    "hard/magictour_top95.txt",    "hard/magictour_topn234.txt",
    "hard/magictour_topn87.txt",   "hard/royle_17clue_49158.txt",
};

std::string Lines(const std::vector<testing::PuzzleRecord>& records) {
    std::string text;
    for (const auto& r : records) text += r.puzzle + "\n";
    return text;
}

// An item with its digit pair "a と b" in ascending order: "b と a" is the
// same item.
json SameItem(json item) {
    // Index 3 is the line that may name a digit pair. An item without the separator comes back
    // unchanged.
    std::string line3 = item[3];
    const auto at = line3.find(" と ");
    if (at == std::string::npos) return item;
    // The first digit starts after the last space before the separator. If there is no such space,
    // rfind gives npos and adding 1 wraps to 0, the start of the line. The separator takes 5 bytes
    // in UTF-8, two spaces and three bytes for と, hence at + 5.
    const auto start = line3.rfind(' ', at - 1) + 1;
    const std::string a = line3.substr(start, at - start), b = line3.substr(at + 5);
    // The second part runs to the end of the line. A line ending in "7 と 3" becomes one ending in
    // "3 と 7", and single digits compare as text just as they do as numbers.
    if (b < a) item[3] = line3.substr(0, start) + b + " と " + a;
    return item;
}

// Ranks 2 to 7 must carry reasons, and ranks 6 and 7 a trial as well. Other ranks must have no
// reasons, and nothing more is checked for them.
void CheckBlock(const json& b, const std::string& where) {
    const int rank = b["rank"];
    if (rank < 2 || rank > 7) {
        EXPECT_FALSE(b.contains("reasons")) << where;
        return;
    }
    std::vector<json> seen;
    for (const json& r : b["reasons"]) {
        const json same = SameItem(r["item"]);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), same), 0) << where << " " << r;
        seen.push_back(same);
        // The reason must match an item exactly as written. The ascending form serves only to find
        // repeats.
        EXPECT_NE(std::find(b["items"].begin(), b["items"].end(), r["item"]), b["items"].end())
            << where << " " << r;
        EXPECT_FALSE(r["sentence"].get<std::string>().empty()) << where;
        EXPECT_FALSE(r["cells"].empty()) << where << " " << r;
    }
    // The reasons are distinct and each is one of the items, so an equal count proves that every
    // distinct item has exactly one reason.
    std::vector<json> distinct;
    for (const json& item : b["items"]) {
        if (std::count(distinct.begin(), distinct.end(), SameItem(item)) == 0)
            distinct.push_back(SameItem(item));
    }
    EXPECT_EQ(seen.size(), distinct.size()) << where;
    EXPECT_EQ(b.contains("trial"), rank >= 6) << where;
    if (rank < 6) return;
    const json& trial = b["trial"];
    EXPECT_EQ(trial["x"], b["x"]);
    EXPECT_EQ(trial["y"], b["y"]);
    EXPECT_EQ(trial["digit"], b["digit"]);
    // Rank 6 replays one pass and rank 7 two.
    EXPECT_EQ(trial["passes"].size(), static_cast<std::size_t>(rank - 5)) << where;
    // Unlike the reasons, the contradictions must give the whole item list, with the same order
    // and repeats.
    json items = json::array();
    for (const json& c : trial["contradictions"]) items.push_back(c["item"]);
    EXPECT_EQ(items, b["items"]) << where;
}

// A few hundred puzzles of the hard lists, their rank 6 and 7 blocks among them.
TEST(WalkthroughReasons, EachItemOnceAndEveryReasonAnItemOfTheBlock) {
    std::string input;
    for (const char* list : {"hard/magictour_top95.txt", "hard/forum_hardest_1106.txt"})
        input += Lines(testing::ReadPuzzles(list, 100));
    const testing::CliResult walks = RunCliOn({"walkthrough"}, input);
    ASSERT_EQ(walks.status, 0) << walks.err;
    int trials = 0;
    for (const json& walk : walks.objects) {
        for (const json& step : walk["steps"]) {
            for (const json& move : step["moves"]) {
                for (const json& b : move["blocks"]) {
                    CheckBlock(b, step["board"].get<std::string>() + " " + b.dump());
                    trials += b.contains("trial") ? 1 : 0;
                }
            }
        }
    }
    // Without this count the trial checks could pass simply because no block of rank 6 or 7 came
    // up.
    EXPECT_GT(trials, 100);
}

// Every puzzle of each hard list that `path` leaves unsolved: the walk ends
// at rank 8 with the position's one solution, the fast solver's.
class WalkthroughEndOfList : public ::testing::TestWithParam<const char*> {};

TEST_P(WalkthroughEndOfList, TheSolutionIsTheFastSolversForEveryPuzzleThatStops) {
    std::string stopped;
    const std::string input = Lines(testing::ReadPuzzles(GetParam()));
    for (const json& path : RunCliOn({"path"}, input).objects) {
        // A dot left in the solved text marks a puzzle that `path` could not finish, and only
        // those go on to the walkthrough.
        if (path["solved"].get<std::string>().find('.') != std::string::npos)
            stopped += path["puzzle"].get<std::string>() + "\n";
    }
    // Both commands read the same text, so entry i is the same puzzle in each result.
    const testing::CliResult walks = RunCliOn({"walkthrough"}, stopped);
    const testing::CliResult fast = RunCliOn({"solve", "--fast"}, stopped);
    ASSERT_EQ(walks.objects.size(), fast.objects.size());
    for (std::size_t i = 0; i < walks.objects.size(); ++i) {
        const json& walk = walks.objects[i];
        // Fatal, since reading a missing key of a const json object is undefined.
        ASSERT_TRUE(walk.contains("end")) << walk["puzzle"];
        const json& end = walk["end"];
        EXPECT_EQ(walk["steps"].back()["rank"], 8) << walk["puzzle"];
        // The end describes the position where the walk stopped, so its board is the unfinished
        // solved text.
        EXPECT_EQ(end["board"], walk["solved"]);
        EXPECT_EQ(end["solutions"], 1) << walk["puzzle"];
        EXPECT_EQ(end["solution"], fast.objects[i]["solutions"][0]) << walk["puzzle"];
    }
}

INSTANTIATE_TEST_SUITE_P(HardLists, WalkthroughEndOfList, ::testing::ValuesIn(HardLists));

// This puzzle is solved by the walk, so the key must be absent altogether, not present and empty.
TEST(WalkthroughEnd, ASolvedWalkHasNoEnd) {
    const auto puzzle = testing::ReadPuzzles("hard/magictour_top95.txt", 1)[0].puzzle;
    const testing::CliResult walk = RunCliOn({"walkthrough"}, puzzle + "\n");
    EXPECT_FALSE(walk.objects.at(0).contains("end"));
}

}  // namespace
}  // namespace kz
