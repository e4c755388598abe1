/*
 * Compares the three display lines of an explanation item, a title, a place and its digits, with
 * their exact texts. Each table row builds an item, either from plain coordinates through Item or
 * from a technique's finding through Found, and its trial flag picks the function that words it.
 */
#include <gtest/gtest.h>

#include "support/ExplanationItems.h"
#include "support/NumberMasks.h"
#include "texts/ExplanationTexts.h"

namespace kz {
namespace {

using testing::Item;
using testing::MaskOf;

// Items of the technique queries carry only their finding.
ExplanationItem Found(const TechniqueExplanation& found) {
    ExplanationItem item;
    // The code is stored in the item as well as inside its finding.
    item.code = found.code;
    item.technique = found;
    return item;
}

struct TextCase {
    bool trial;
    ExplanationItem item;
    ExplanationLines lines;
};

TEST(ExplanationLines, EveryCodeByteForByte) {
    // The flag true makes this the hidden form, and the mask of 158 comes out as the digits 1, 5,
    // 8.
    const ExplanationItem subset =
        Found({42, SubsetFinding{3, true, UnitKind::Column, 4, MaskOf("158")}});
    // The base rows 2 and 4 come from a mask; the fin row 7 follows them in angle brackets.
    const ExplanationItem fish =
        Found({54, FishFinding{FishKind::FinnedSwordFish, false, MaskOf("24"), MaskOf("236"), 7}});
    // Codes 11 and 24 read the same in both wordings, while 31 to 33 change from a settled digit
    // to a missing one.
    const TextCase cases[] = {
        {false, Item(11, 3, 7, 0, 0, 0, 0, 0), {"◆全数ブロック", "列3, 行7", ""}},
        {false, Item(21, 2, 9, 0, 0, 4, 6, 0), {"◆２重確定マス", "列2, 行9", "確定数： 4 と 6"}},
        {false, Item(22, 5, 1, 0, 8, 3, 0, 0), {"◆２重確定列", "列5, 行1と行8", "確定数： 3"}},
        {false, Item(23, 1, 4, 9, 0, 7, 0, 0), {"◆２重確定行", "列1と列9, 行4", "確定数： 7"}},
        {false,
         Item(24, 4, 5, 6, 6, 2, 0, 0),
         {"◆２重確定Box", "列4,行5 と 列6,行6", "確定数： 2"}},
        {false, Item(31, 8, 0, 0, 0, 5, 0, 0), {"◆列内 部分確定", "列8", "確定数： 5"}},
        {false, Item(32, 0, 6, 0, 0, 1, 0, 0), {"◆行内 部分確定", "行6", "確定数： 1"}},
        {false, Item(33, 0, 0, 0, 0, 9, 0, 7), {"◆Box内 部分確定", "ボックス 7", "確定数： 9"}},
        {false, subset, {"◆裏３国同盟：列", "列 4", "同盟数： 1, 5, 8"}},
        {false, fish, {"◆Fin付SwordFish", "連携行： 2, 4, <7>", "数字位置： 2, 3, 6"}},
        {true, Item(11, 3, 7, 0, 0, 0, 0, 0), {"◆全数ブロック", "列3, 行7", ""}},
        {true, Item(24, 4, 5, 6, 6, 2, 0, 0), {"◆２重確定Box", "列4,行5 と 列6,行6", "確定数： 2"}},
        {true, Item(31, 8, 0, 0, 0, 5, 0, 0), {"◆列内 数字不足", "列8", "不足数： 5"}},
        {true, Item(32, 0, 6, 0, 0, 1, 0, 0), {"◆行内 数字不足", "行6", "不足数： 1"}},
        {true, Item(33, 0, 0, 0, 0, 9, 0, 7), {"◆Box内 数字不足", "ボックス 7", "不足数： 9"}},
    };
    for (const TextCase& c : cases) {
        const ExplanationLines lines =
            c.trial ? TrialExplanationLines(c.item) : TechniqueExplanationLines(c.item);
        // Some codes occur twice in the table, so the message also says which wording failed.
        EXPECT_EQ(lines, c.lines) << "code " << c.item.code << (c.trial ? " (trial)" : "");
    }
}

}  // namespace
}  // namespace kz
