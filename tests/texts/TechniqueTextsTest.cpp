/*
 * Pins the display lines of subset and fish findings. A table pairs each hand-built finding with
 * its expected lines, and one loop compares the two for exact equality, so no board or search is
 * involved.
 */
#include <gtest/gtest.h>

#include "support/NumberMasks.h"
#include "texts/TechniqueTexts.h"

namespace kz {
namespace {

using testing::MaskOf;

// The loop prints found.code on a failure. Codes 41 and 42 each stand in two rows, so there the
// printed lines tell which row it was.
struct FindingCase {
    TechniqueExplanation found;
    ExplanationLines lines;
};

TEST(TechniqueFindingLines, EveryKindByteForByte) {
    const FindingCase cases[] = {
        {{41, SubsetFinding{3, false, UnitKind::Row, 4, MaskOf("123")}},
         {"◆３国同盟：行", "行 4", "同盟数： 1, 2, 3"}},
        {{42, SubsetFinding{3, false, UnitKind::Column, 8, MaskOf("259")}},
         {"◆３国同盟：列", "列 8", "同盟数： 2, 5, 9"}},
        {{43, SubsetFinding{4, false, UnitKind::Box, 6, MaskOf("1234")}},
         {"◆４国同盟：Box", "Box 6", "同盟数： 1, 2, 3, 4"}},
        {{42, SubsetFinding{3, true, UnitKind::Column, 4, MaskOf("158")}},
         {"◆裏３国同盟：列", "列 4", "同盟数： 1, 5, 8"}},
        {{41, SubsetFinding{4, true, UnitKind::Row, 9, MaskOf("3679")}},
         {"◆裏４国同盟：行", "行 9", "同盟数： 3, 6, 7, 9"}},
        {{51, FishFinding{FishKind::SwordFish, true, MaskOf("159"), MaskOf("268")}},
         {"◆SwordFish", "連携列： 1, 5, 9", "数字位置： 2, 6, 8"}},
        {{52, FishFinding{FishKind::JellyFish, false, MaskOf("1234"), MaskOf("4789")}},
         {"◆JellyFish", "連携行： 1, 2, 3, 4", "数字位置： 4, 7, 8, 9"}},
        {{53, FishFinding{FishKind::FinnedSwordFish, true, MaskOf("12"), MaskOf("147"), 4}},
         {"◆Fin付SwordFish", "連携列： 1, 2, <4>", "数字位置： 1, 4, 7"}},
        // The fin line is named last even when it comes before the base lines.
        {{54, FishFinding{FishKind::FinnedSwordFish, false, MaskOf("47"), MaskOf("236"), 2}},
         {"◆Fin付SwordFish", "連携行： 4, 7, <2>", "数字位置： 2, 3, 6"}},
        {{}, {}},
    };
    for (const FindingCase& c : cases) {
        EXPECT_EQ(TechniqueFindingLines(c.found), c.lines) << "code " << c.found.code;
    }
}

}  // namespace
}  // namespace kz
