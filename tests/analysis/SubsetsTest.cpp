/*
 * Checks the search for naked and hidden subsets of three or four digits in one unit, and the
 * query that explains a single elimination by such a subset. SetUnit turns nine short strings into
 * cells of a fresh board, the search writes its eliminations into WazaBlockMap, and SubsetDigits
 * and Eliminations turn the outcome back into text that is compared with a table. WazaRank has to
 * be set before a search, because new entries get that value. A unit's coordinate arrays are read
 * from index 1 to 9.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "BlockBuilders.h"
#include "analysis/Subsets.h"
#include "support/NumberMasks.h"

namespace kz {
namespace {

using testing::CandidatesOf;
using testing::MaskOf;

// One cell of a unit: its candidate digits, or "=d" for a cell holding d.
using UnitSpec = std::array<std::string_view, 9>;

// The spec counts from 0 and the unit's coordinates from 1, hence the k - 1 below. A cell given as
// "=6" gets the value 6 and an empty candidate list, so it is filled and offers no place to a
// digit.
void SetUnit(Board& t, const UnitCells& unit, const UnitSpec& spec) {
    for (int k = 1; k <= 9; ++k) {
        const std::string_view cell = spec[static_cast<std::size_t>(k - 1)];
        const int x = unit.xs[k], y = unit.ys[k];
        if (cell.starts_with("=")) {
            t.CellValue[x][y] = cell[1] - '0';
            CandidatesOf(t, x, y, "");
        } else {
            CandidatesOf(t, x, y, cell);
        }
    }
}

// Digits whose flag is 0, e.g. "123".
std::string SubsetDigits(const DigitFlags& flags) {
    std::string digits;
    for (int d = 1; d <= 9; ++d)
        if (flags[d] == 0) digits.push_back(static_cast<char>('0' + d));
    return digits;
}

// The unit's eliminations as "position:digit" items in position order.
std::string Eliminations(const Board& t, const UnitCells& unit) {
    // Each item ends with a space, the last one too, so expected texts must do the same: digits 1
    // and 2 struck at position 5 give "5:1 5:2 ". An entry of any rank counts, as only 0 means no
    // elimination.
    std::string out;
    for (int k = 1; k <= 9; ++k)
        for (int d = 1; d <= 9; ++d)
            if (t.WazaBlockMap[d][unit.xs[k]][unit.ys[k]] != 0)
                out += std::to_string(k) + ":" + std::to_string(d) + " ";
    return out;
}

constexpr std::string_view All = "123456789";

struct SubsetCase {
    const char* name;
    bool hidden;
    int n;
    UnitSpec unit;
    const char* digits;  // "" when nothing is found
    const char* eliminated;
};

// Several cases sit on both sides of the smallest unit that is searched: naked triples need six
// empty cells, hidden triples seven and hidden quads eight. The two "end the search" cases hold a
// later subset that must not be reported. In the naked one, positions 1, 2, 3 and 5 share the
// digits 1234, but positions 1 to 4 have only 123 between them and stop the search first. In the
// hidden one, digits 1, 2, 3 and 5 fill positions 1 to 4, but 1 to 4 have just two cells.
const SubsetCase SubsetCases[] = {
    {"naked triple skips a unit of five empty cells",
     false,
     3,
     {"12", "23", "13", "1234", "1245", "=6", "=7", "=8", "=9"},
     "",
     ""},
    {"naked triple searches a unit of six empty cells",
     false,
     3,
     {"12", "23", "13", "1234", "1245", "1236", "=7", "=8", "=9"},
     "123",
     "4:1 4:2 4:3 5:1 5:2 6:1 6:2 6:3 "},
    {"only the first of two naked triples is used",
     false,
     3,
     {"12", "23", "13", "45", "56", "46", All, All, All},
     "123",
     "7:1 7:2 7:3 8:1 8:2 8:3 9:1 9:2 9:3 "},
    {"naked quad",
     false,
     4,
     {"12", "34", "13", "24", All, All, All, All, "=9"},
     "1234",
     "5:1 5:2 5:3 5:4 6:1 6:2 6:3 6:4 7:1 7:2 7:3 7:4 8:1 8:2 8:3 8:4 "},
    {"naked quad skips a unit of six empty cells",
     false,
     4,
     {"12", "34", "13", "24", All, All, "=7", "=8", "=9"},
     "",
     ""},
    {"four cells with three digits end the quad search",
     false,
     4,
     {"12", "23", "13", "123", "1234", All, All, All, All},
     "",
     ""},
    {"hidden triple skips a unit of six empty cells",
     true,
     3,
     {"145", "246", "356", "456", "456", "456", "=7", "=8", "=9"},
     "",
     ""},
    {"hidden triple searches a unit of seven empty cells",
     true,
     3,
     {"145", "246", "356", "456", "456", "456", "4569", "=7", "=8"},
     "123",
     "1:4 1:5 2:4 2:6 3:5 3:6 "},
    {"hidden quad skips a unit of seven empty cells",
     true,
     4,
     {"15", "26", "37", "48", "567", "567", "567", "=8", "=9"},
     "",
     ""},
    {"hidden quad searches a unit of eight empty cells",
     true,
     4,
     {"15", "26", "37", "48", "5678", "5678", "5678", "5678", "=9"},
     "1234",
     "1:5 2:6 3:7 4:8 "},
    {"four digits in two cells end the hidden quad search",
     true,
     4,
     {"1234", "123", "56", "57", "6789", "6789", "6789", "6789", "=9"},
     "",
     ""},
};

// A row and a box get the same specs, so a position must mean the same in both kinds of unit.
TEST(FindSubset, FirstSubsetOfTheUnit) {
    for (const SubsetCase& c : SubsetCases) {
        for (const UnitCells& unit : {RowUnit(1), BoxUnit(5)}) {
            Board t;
            t.WazaRank = 4;
            SetUnit(t, unit, c.unit);
            const auto flags = c.hidden ? FindHiddenSubset(t, c.n, unit.xs, unit.ys)
                                        : FindNakedSubset(t, c.n, unit.xs, unit.ys);
            EXPECT_EQ(flags ? SubsetDigits(*flags) : "", c.digits) << c.name;
            EXPECT_EQ(Eliminations(t, unit), c.eliminated) << c.name;
            // The count of all entries has to equal the count of those with rank 4, the WazaRank
            // set above.
            EXPECT_EQ(testing::CountWaza(t), testing::CountWaza(t, 4))
                << c.name << ": every entry has the current rank";
            // Each expected item has one colon, so the colons give the number of eliminations in
            // the unit. A larger total on the board would mean that the search also wrote
            // elsewhere.
            EXPECT_EQ(testing::CountWaza(t),
                      std::count(c.eliminated, c.eliminated + std::strlen(c.eliminated), ':'))
                << c.name << ": nothing outside the unit";
        }
    }
}

// The triple 123 in positions 1 to 3 of row 2 strikes its digits from the other six cells. An
// entry is written only where the digit is still open in both maps, so an elimination keeps the
// rank that first found it.
TEST(FindSubset, EarlierEntriesAreNeverOverwritten) {
    Board t;
    t.WazaRank = 5;
    const UnitCells row = RowUnit(2);
    SetUnit(t, row, {"12", "23", "13", All, All, All, All, All, All});
    t.WazaBlockMap[1][4][2] = 3;
    t.BaseBlockMap[2][5][2] = 2;
    ASSERT_TRUE(FindNakedSubset(t, 3, row.xs, row.ys));
    EXPECT_EQ(t.WazaBlockMap[1][4][2], 3);
    // Digit 2 at (5, 2) is already blocked in BaseBlockMap and gets no second entry, while digit 3
    // in the same cell is still open and gets rank 5.
    EXPECT_EQ(t.WazaBlockMap[2][5][2], 0);
    EXPECT_EQ(t.WazaBlockMap[3][5][2], 5);
}

struct SubsetExplainCase {
    const char* name;
    bool hidden;
    int n;
    int unitKind;  // 0 row 4, 1 column 8, 2 box 6
    UnitSpec unit;
    int d;
    // The code follows the kind of unit, not the size or type of the subset: 41 for a row, 42 for
    // a column, 43 for a box. A default value, with code 0, means that no subset rules the digit
    // out.
    TechniqueExplanation expected;
};

// The query cell is (8, 4): position 8 of row 4, 4 of column 8, 2 of box 6.
const SubsetExplainCase SubsetExplainCases[] = {
    {"naked triple in the row",
     false,
     3,
     0,
     {"12", "23", "13", All, All, All, All, All, All},
     1,
     {41, SubsetFinding{3, false, UnitKind::Row, 4, MaskOf("123")}}},
    {"naked triple in the column",
     false,
     3,
     1,
     {"12", "23", "13", All, All, All, All, All, All},
     2,
     {42, SubsetFinding{3, false, UnitKind::Column, 8, MaskOf("123")}}},
    {"naked triple in the box",
     false,
     3,
     2,
     {All, All, All, "12", "23", "13", All, All, All},
     3,
     {43, SubsetFinding{3, false, UnitKind::Box, 6, MaskOf("123")}}},
    {"naked quad in the row",
     false,
     4,
     0,
     {"12", "34", "13", "24", All, All, All, All, All},
     4,
     {41, SubsetFinding{4, false, UnitKind::Row, 4, MaskOf("1234")}}},
    {"hidden triple in the box",
     true,
     3,
     2,
     {All, All, All, "456789", "456789", "456789", "456789", "456789", "456789"},
     4,
     {43, SubsetFinding{3, true, UnitKind::Box, 6, MaskOf("123")}}},
    {"hidden quad in the column",
     true,
     4,
     1,
     {All, All, All, All, "56789", "56789", "56789", "56789", "56789"},
     7,
     {42, SubsetFinding{4, true, UnitKind::Column, 8, MaskOf("1234")}}},
    {"hidden quad in the row",
     true,
     4,
     0,
     {"56789", "56789", "56789", "56789", "56789", All, All, All, All},
     5,
     {41, SubsetFinding{4, true, UnitKind::Row, 4, MaskOf("1234")}}},
    {"a digit no subset rules out",
     false,
     3,
     0,
     {"12", "23", "13", All, All, All, All, All, All},
     9,
     {}},
};

// Each unit contains the query cell, which lies outside a naked subset and inside a hidden one,
// since those are the cells where each kind strikes digits.
TEST(ExplainSubset, NamesTheUnitAndTheDigits) {
    for (const SubsetExplainCase& c : SubsetExplainCases) {
        Board t;
        t.WazaRank = 5;
        const UnitCells unit = c.unitKind == 0   ? RowUnit(4)
                               : c.unitKind == 1 ? ColumnUnit(8)
                                                 : BoxUnit(6);
        SetUnit(t, unit, c.unit);
        const int d = c.d;
        t.WazaBlockMap[d][8][4] = 3;  // cleared by the query before it searches
        const TechniqueExplanation e = c.hidden ? ExplainHiddenSubset(t, {{8, 4}, d}, c.n)
                                                : ExplainNakedSubset(t, {{8, 4}, d}, c.n);
        EXPECT_EQ(e, c.expected) << c.name;
        // A search leaves existing entries alone, so the planted 3 would survive if the query
        // didn't clear it. Rank 5 here proves that the query's own search wrote the entry; when
        // nothing is found, the entry stays cleared at 0.
        EXPECT_EQ(t.WazaBlockMap[d][8][4], c.expected.code != 0 ? 5 : 0) << c.name;
    }
}

}  // namespace
}  // namespace kz
