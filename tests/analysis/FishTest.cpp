/*
 * Runs the fish searches and the fish explanations on boards where one digit is open only in the
 * cells that a layout names. Both tables are walked twice, with columns and with rows as base
 * lines, and the coordinates of the board, the targets and the asked cell are swapped together, so
 * one layout serves both directions. The search tests compare entries written to WazaBlockMap, the
 * explanation tests compare a returned finding. The last test sets the two side by side on a cell
 * where they differ.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "BlockBuilders.h"
#include "analysis/Fish.h"
#include "support/NumberMasks.h"

namespace kz {
namespace {

using testing::Cells;
using testing::MaskOf;

// Open positions of one digit on the base lines 1..9: "" none, "*" all nine,
// otherwise the positions, e.g. "26". With columns as base lines the cell is
// (line, position), with rows (position, line).
using FishLayout = std::array<std::string_view, 9>;

constexpr int Digit = 4;
// Put into WazaRank before a search runs, and the value the tests then expect in WazaBlockMap for
// a newly ruled out cell.
constexpr int Rank = 5;

// A first line "26" opens (1, 2) and (1, 6) when columns are base lines, and (2, 1) and (6, 1)
// when rows are.
Board FishBoard(const FishLayout& layout, bool columns) {
    Board t;
    t.WazaRank = Rank;
    Cells open;
    for (int line = 1; line <= 9; ++line) {
        const std::string_view spec = layout[static_cast<std::size_t>(line - 1)];
        for (int p = 1; p <= 9; ++p) {
            // An empty spec finds no position, so its line stays without an open cell; "*" needs
            // its own test because it contains no digit to find.
            if (spec != "*" && spec.find(static_cast<char>('0' + p)) == std::string_view::npos)
                continue;
            open.push_back(columns ? std::pair{line, p} : std::pair{p, line});
        }
    }
    testing::OpenOnly(t, Digit, open);
    return t;
}

// Cells given as (line, position), in the order RuledOut lists them.
Cells Targets(const Cells& linePositions, bool columns) {
    Cells cells;
    for (const auto& [line, p] : linePositions)
        cells.push_back(columns ? std::pair{line, p} : std::pair{p, line});
    // Swapping the coordinates breaks the order: (5, 1), (5, 3), (6, 1) turns into (1, 5), (3, 5),
    // (1, 6), which has to become (1, 5), (1, 6), (3, 5).
    std::sort(cells.begin(), cells.end());
    return cells;
}

Cells Cross(std::initializer_list<int> lines, std::initializer_list<int> positions) {
    Cells cells;
    for (int line : lines)
        for (int p : positions) cells.emplace_back(line, p);
    return cells;
}

// Lines 1, 5 and 9 open only at positions 2, 6 and 8.
const FishLayout SwordFish159 = {"26", "*", "*", "*", "68", "*", "*", "*", "28"};
// Two SwordFish: lines 1..3 on positions 1..3, then lines 4..6 on 4..6.
const FishLayout TwoSwordFish = {"12", "23", "13", "45", "56", "46", "123456", "123456", "123456"};
// Lines 1..4 on positions 1..4, each position open on two of them.
const FishLayout JellyFish1234 = {"12", "23", "34", "14", "*", "*", "*", "*", "*"};
// Lines 1..4 on positions 1..4 with position 4 open only on line 4, then a
// proper JellyFish on lines 5..8.
const FishLayout ThinJellyFish = {"12", "12", "23", "34", "56", "67", "78", "58", "*"};

struct SearchCase {
    const char* name;
    void (*search)(Board&);
    FishLayout layout;
    Cells ruledOut;  // (line, position)
};

const SearchCase SearchCases[] = {
    {"SwordFish", SearchSwordFish, SwordFish159, Cross({2, 3, 4, 6, 7, 8}, {2, 6, 8})},
    {"only the first SwordFish", SearchSwordFish, TwoSwordFish, Cross({7, 8, 9}, {1, 2, 3})},
    {"a line with one open position is no base line",
     SearchSwordFish,
     {"2", "*", "*", "*", "26", "*", "*", "*", "68"},
     {}},
    {"JellyFish", SearchJellyFish, JellyFish1234, Cross({5, 6, 7, 8, 9}, {1, 2, 3, 4})},
    {"a thin first JellyFish ends the search", SearchJellyFish, ThinJellyFish, {}},
    {"finned, fins in one band",
     SearchFinSwordFish,
     {"14", "47", "*", "123", "*", "*", "*", "*", "*"},
     {{5, 1}, {6, 1}}},
    {"finned, fin line with five open positions",
     SearchFinSwordFish,
     {"14", "47", "*", "12347", "*", "*", "*", "*", "*"},
     {{5, 1}, {6, 1}}},
    {"finned, two targets in the fin band",
     SearchFinSwordFish,
     {"13", "37", "*", "12", "*", "*", "*", "*", "*"},
     {{5, 1}, {5, 3}, {6, 1}, {6, 3}}},
    {"finned, fins in two bands",
     SearchFinSwordFish,
     {"14", "47", "*", "125", "*", "*", "*", "*", "*"},
     {}},
    {"finned, no inner position",
     SearchFinSwordFish,
     {"14", "47", "*", "23", "*", "*", "*", "*", "*"},
     {}},
};

TEST(SearchFish, RulesOutTheCoverLinesOfTheFirstFish) {
    for (const SearchCase& c : SearchCases) {
        for (const bool columns : {true, false}) {
            Board t = FishBoard(c.layout, columns);
            c.search(t);
            EXPECT_EQ(testing::RuledOut(t, Digit, Rank), Targets(c.ruledOut, columns))
                << c.name << (columns ? " on columns" : " on rows");
            // The total is taken without naming the digit or the rank, so an entry the search made
            // elsewhere is not missed by the comparison above.
            EXPECT_EQ(testing::CountWaza(t), static_cast<long>(c.ruledOut.size())) << c.name;
        }
    }
}

TEST(SearchFish, EarlierEntriesAreNeverOverwritten) {
    Board t = FishBoard(SwordFish159, true);
    // (2, 2) is one of the cells this SwordFish rules out, so the search meets the 3 there and
    // must leave it, while the free cell (3, 2) gets the rank.
    t.WazaBlockMap[Digit][2][2] = 3;
    SearchSwordFish(t);
    EXPECT_EQ(t.WazaBlockMap[Digit][2][2], 3);
    EXPECT_EQ(t.WazaBlockMap[Digit][3][2], Rank);
}

struct FishExplainCase {
    const char* name;
    TechniqueExplanation (*explain)(const Board&, CellDigit, int);
    FishLayout layout;
    int line, position;
    int code;                    // with columns as base lines; rows give code + 1
    const char* lines = "";      // e.g. "159"
    const char* positions = "";  // e.g. "268"
    int finLine = 0;
};

const FishExplainCase FishExplainCases[] = {
    {"SwordFish", ExplainSwordFish, SwordFish159, 3, 6, 51, "159", "268"},
    {"SwordFish, cell on a base line", ExplainSwordFish, SwordFish159, 1, 6, 0},
    {"SwordFish, position outside the cover", ExplainSwordFish, SwordFish159, 3, 5, 0},
    {"SwordFish, cell only a later fish explains", ExplainSwordFish, TwoSwordFish, 7, 4, 0},
    {"JellyFish", ExplainJellyFish, JellyFish1234, 5, 1, 51, "1234", "1234"},
    {"JellyFish failing the coverage test", ExplainJellyFish, ThinJellyFish, 9, 5, 0},
    {"finned",
     ExplainFinSwordFish,
     {"14", "47", "*", "123", "*", "45", "*", "*", "*"},
     5,
     1,
     53,
     "12",
     "147",
     4},
    // Fin line 6 would rule out (5, 4), but fin line 4 comes first and its
    // target is position 1 only.
    {"finned, the first fin line of the cell's band decides",
     ExplainFinSwordFish,
     {"14", "47", "*", "123", "*", "45", "*", "*", "*"},
     5,
     4,
     0},
    {"finned, cell outside every fin band",
     ExplainFinSwordFish,
     {"14", "47", "*", "123", "*", "*", "*", "*", "*"},
     8,
     1,
     0},
};

// The finding a case expects with columns or rows as base lines.
TechniqueExplanation Expected(const FishExplainCase& c, bool columns) {
    if (c.code == 0) return {};
    // The kind follows from the function pointer, and whatever is not one of the two named
    // functions counts as finned, so a further explain function needs its own branch here.
    const FishKind kind = c.explain == ExplainSwordFish   ? FishKind::SwordFish
                          : c.explain == ExplainJellyFish ? FishKind::JellyFish
                                                          : FishKind::FinnedSwordFish;
    return {columns ? c.code : c.code + 1,
            FishFinding{kind, columns, MaskOf(c.lines), MaskOf(c.positions), c.finLine}};
}

TEST(ExplainFish, NamesTheLinesAndPositions) {
    for (const FishExplainCase& c : FishExplainCases) {
        for (const bool columns : {true, false}) {
            const Board t = FishBoard(c.layout, columns);
            const int x = columns ? c.line : c.position, y = columns ? c.position : c.line;
            EXPECT_EQ(c.explain(t, {{x, y}, Digit}, columns ? FishColumns : FishRows),
                      Expected(c, columns))
                << c.name << (columns ? " on columns" : " on rows");
        }
    }
}

TEST(ExplainFish, TheFirstFinnedCombinationDecidesEvenWhenTheSearchRulesTheCellOut) {
    Board t = FishBoard({"14", "47", "*", "123", "*", "45", "*", "*", "*"}, true);
    EXPECT_EQ(ExplainFinSwordFish(t, {{5, 4}, Digit}, FishColumns).code, 0);
    SearchFinSwordFish(t);
    EXPECT_EQ(t.WazaBlockMap[Digit][5][4], Rank);
}

}  // namespace
}  // namespace kz
