// The walkthrough's sentences: each built from one whole template, naming the
// item's own cells, units and digits.
#include <gtest/gtest.h>

#include "analysis/ReasonCodes.h"
#include "support/ExplanationItems.h"
#include "texts/ReasonSentences.h"
#include "texts/TextTemplate.h"

namespace kz {
namespace {

using testing::Item;

// A name used twice is filled twice, while an unknown name or a lone brace stays in the text as it
// is.
TEST(TextTemplate, FillsEveryPlaceholderWhereverItStands) {
    EXPECT_EQ(FillTemplate("{b} と {a}、また {b}", {{"a", "1"}, {"b", "列2"}}),
              "列2 と 1、また 列2");
    EXPECT_EQ(FillTemplate("{unknown} は残る", {{"a", "1"}}), "{unknown} は残る");
    EXPECT_EQ(FillTemplate("括弧 { だけ", {}), "括弧 { だけ");
}

// Taking the type of the finding member lets one helper accept a subset as well as a fish.
ExplanationItem Technique(int code, decltype(TechniqueExplanation::finding) finding) {
    ExplanationItem item;
    item.code = code;
    item.technique = {code, finding};
    return item;
}

// Masks use bit n for number n: 0x124 = 4 + 32 + 256 is 2, 5, 8, and 0x222 = 2 + 32 + 512 is 1, 5,
// 9. The two subset cases share mask and row but differ in the hidden flag. The plain one removes
// 8, a subset digit, from column 5 outside the three cells; the hidden one removes 6, a foreign
// digit, from column 2 inside them.
TEST(ReasonSentences, TechniquesNameTheirUnitsCellsAndDigits) {
    // The subset sentences list these cells of row 4; the fish sentences get them too but name
    // lines only.
    const std::vector<NamedCell> cells{{1, 4}, {2, 4}, {7, 4}};
    const struct {
        AskedBlock block;
        ExplanationItem item;
        const char* sentence;
    } cases[] = {
        {{5, 4, 8, 3},
         Technique(ReasonSubsetRow, SubsetFinding{3, false, UnitKind::Row, 4, 0x124}),
         "行4 の 列1 行4、列2 行4、列7 行4 の3マスには 2, 5, 8 の3つの数字しか入らないので、行4 "
         "のほかのマスには 2, 5, 8 が入らず、列5, 行4 の 8 は消えます。"},
        {{2, 4, 6, 4},
         Technique(ReasonSubsetRow, SubsetFinding{3, true, UnitKind::Row, 4, 0x124}),
         "行4 で 2, 5, 8 の3つの数字が入るのは 列1 行4、列2 行4、列7 行4 の3マスだけなので、"
         "この3マスにはほかの数字が入らず、列2, 行4 の 6 は消えます。"},
        {{4, 6, 7, 5},
         Technique(ReasonFishColumns, FishFinding{FishKind::SwordFish, true, 0x222, 0x144, 0}),
         "7 は 列 1, 5, 9 のどれでも 行 2, 6, 8 のマスにしか入らないので、行 2, 6, 8 "
         "のほかのマスには 7 が入らず、列4, 行6 の 7 は消えます。"},
        {{2, 8, 3, 5},
         Technique(ReasonFinnedFishRows,
                   FishFinding{FishKind::FinnedSwordFish, false, 0x014, 0x00E, 7}),
         "3 は 行 2, 4 では 列 1, 2, 3 のマスにしか入らず、行 7 でもボックス 7 "
         "のヒレを除けば 列 1, 2, 3 にしか入らないので、ボックス 7 にあって 列 1, 2, 3 "
         "に並ぶ 列2, 行8 の 3 は消えます。"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReasonSentence(c.block, c.item, cells), c.sentence);
}

// Box-line at rank 2; the same code after a placement at rank 4 and after a
// deep trial's two passes; a digit pair named in ascending order.
TEST(ReasonSentences, ContradictionsSayWhatThePlacementBreaks) {
    // A block is column, row, digit and rank. Ranks 3 and 4 here speak of a plain placement, 6 of
    // one pass after it and 7 of two. The item names the contradiction, whose digit may differ
    // from the one placed: placing 6 can leave box 1 without a 3. For a digit twice in a box the
    // item's box is 0, yet the sentence says box 5, which follows from the cell in column 4, row
    // 4: 3 / 3 * 3 + 3 / 3 + 1 = 5.
    const struct {
        AskedBlock block;
        ExplanationItem item;
        const char* sentence;
    } cases[] = {
        {{4, 2, 6, 2},
         Item(ReasonBoxNoPlace, 0, 0, 0, 0, 6, 0, 1),
         "ボックス 1 で 6 が入るマスはどれも 列4, 行2 と同じ列か行にあるので、列4, 行2 に 6 "
         "を置くとボックス 1 に 6 の場所がなくなり、列4, 行2 に 6 は入りません。"},
        {{4, 2, 6, 4},
         Item(ReasonBoxNoPlace, 0, 0, 0, 0, 3, 0, 1),
         "列4, 行2 に 6 を置くと、ボックス 1 に 3 を置ける場所がなくなるので、列4, 行2 に 6 "
         "は入りません。"},
        {{4, 2, 6, 7},
         Item(ReasonRowNoPlace, 0, 8, 0, 0, 7, 0, 0),
         "列4, 行2 に 6 を仮に置き、確定する数字を2回入れると、行8 に 7 "
         "を置ける場所がなくなるので、"
         "列4, 行2 に 6 は入りません。"},
        {{8, 3, 3, 3},
         Item(ReasonCellTwice, 2, 3, 0, 0, 7, 1, 0),
         "列8, 行3 に 3 を置くと、列2, 行3 が 1 にも 7 にも確定してしまうので、列8, 行3 に 3 "
         "は入りません。"},
        {{1, 1, 5, 6},
         Item(ReasonColumnTwice, 3, 2, 0, 7, 4, 0, 0),
         "列1, 行1 に 5 を仮に置き、確定する数字を1回入れると、列3 の 列3, 行2 と 列3, 行7 に同じ "
         "4 が入ってしまうので、列1, 行1 に 5 は入りません。"},
        {{1, 1, 5, 3},
         Item(ReasonBoxTwice, 4, 4, 6, 5, 2, 0, 0),
         "列1, 行1 に 5 を置くと、ボックス 5 の 列4, 行4 と 列6, 行5 の両方に 2 "
         "が確定してしまうので、列1, 行1 に 5 は入りません。"},
        {{1, 1, 5, 6},
         Item(ReasonAllBlocked, 9, 9, 0, 0, 0, 0, 0),
         "列1, 行1 に 5 を仮に置き、確定する数字を1回入れると、列9, 行9 "
         "に入る数字がなくなるので、列1, 行1 に 5 は入りません。"},
    };
    // These sentences take their places from the item, so the list of cells is empty.
    for (const auto& c : cases) EXPECT_EQ(ReasonSentence(c.block, c.item, {}), c.sentence);
}

}  // namespace
}  // namespace kz
