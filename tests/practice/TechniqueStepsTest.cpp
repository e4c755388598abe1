// Which technique a closed place's items name, on the items as the
// walkthrough words them.
#include <gtest/gtest.h>

#include "analysis/ReasonCodes.h"
#include "model/BoardText.h"
#include "walkthrough/TechniqueSteps.h"

namespace kz {
namespace {

// The second and third texts stay empty, so a technique has to be recognised from the reason code
// and the title alone.
WordedItem Item(int code, std::string title) {
    return {code, {std::move(title), "", ""}};
}

// The digit is the same in all cases, so only the rank and the items can make a difference to the
// result.
ClosedPlace Closed(int rank, std::vector<WordedItem> items) {
    ClosedPlace place;
    place.digit = 5;
    place.rank = rank;
    place.items = std::move(items);
    return place;
}

// Asks about each technique in turn and does not stop at the first match, so a case also fails
// when a place names one technique too many. The result follows the order of
// AllPracticeTechniques, not that of the items.
std::vector<PracticeTechnique> Named(const ClosedPlace& place) {
    std::vector<PracticeTechnique> named;
    for (PracticeTechnique t : AllPracticeTechniques) {
        if (NamesTechnique(place, t)) named.push_back(t);
    }
    return named;
}

TEST(TechniqueSteps, TheItemsOfAClosedPlaceNameItsTechnique) {
    using enum PracticeTechnique;
    const WordedItem boxWithoutPlace = Item(ReasonBoxNoPlace, "◆Box内 部分確定");
    const WordedItem cellTwice = Item(ReasonCellTwice, "◆２重確定マス");
    // The same item can mean different things by rank: the box without a place is Pointing at rank
    // 2 but Trial at rank 3. The cell fixed twice names Trial at rank 4 and DeepTrial2 at rank 7,
    // yet adds nothing beside a naked triple. Naked and hidden quads share one reason code here,
    // so only the title tells them apart. The two fish are listed in reverse to show that item
    // order does not matter.
    const struct {
        int rank;
        std::vector<WordedItem> items;
        std::vector<PracticeTechnique> named;
    } cases[] = {
        {1, {}, {}},
        {2, {boxWithoutPlace}, {Pointing}},
        {3, {Item(ReasonSubsetBox, "◆３国同盟：Box"), cellTwice}, {NakedTriple}},
        {4, {Item(ReasonSubsetRow, "◆裏３国同盟：行")}, {HiddenTriple}},
        {5, {Item(ReasonSubsetColumn, "◆４国同盟：列")}, {NakedQuad}},
        {5, {Item(ReasonSubsetColumn, "◆裏４国同盟：列")}, {HiddenQuad}},
        {5,
         {Item(ReasonFishColumns, "◆JellyFish"), Item(ReasonFishRows, "◆SwordFish")},
         {SwordFish, JellyFish}},
        {5, {Item(ReasonFinnedFishRows, "◆Fin付SwordFish")}, {FinnedSwordFish}},
        {4, {cellTwice, Item(ReasonRowNoPlace, "◆行内 部分確定")}, {Trial}},
        {3, {boxWithoutPlace}, {Trial}},
        {5, {}, {}},
        {6, {Item(ReasonRowNoPlace, "◆行内 数字不足")}, {DeepTrial}},
        {7, {cellTwice}, {DeepTrial2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "rank " << c.rank << ", items " << c.items.size());
        EXPECT_EQ(Named(Closed(c.rank, c.items)), c.named);
    }
}

TEST(TechniqueSteps, StepsAreCountedFromOneAndTheRankBoundsTheQuestion) {
    WalkMove move;
    move.blocks.push_back(Closed(2, {Item(ReasonBoxNoPlace, "◆Box内 部分確定")}));
    Walkthrough walk;
    walk.steps.resize(3);
    // Index 1 is the second step, so the expected number is 2. The steps before and after it stay
    // empty and must not be reported.
    walk.steps[1].moves.push_back(move);
    walk.maxRank = 2;
    EXPECT_EQ(TechniqueSteps(walk, PracticeTechnique::Pointing), std::vector<int>{2});
    EXPECT_TRUE(WalkthroughPractises(walk, PracticeTechnique::Pointing));
    // The rank is set by hand, with the moves unchanged. Rank 2 is still within Pointing's bound
    // and 3 is above it, so the question is refused although the step is still there.
    walk.maxRank = 3;
    EXPECT_FALSE(WalkthroughPractises(walk, PracticeTechnique::Pointing));
    // Trial fails for the other reason: no step in this walkthrough names it.
    EXPECT_FALSE(WalkthroughPractises(walk, PracticeTechnique::Trial));
}

// A real walkthrough: a hidden triple at step 7 (rank 4), whose item is not
// a naked triple's, trial placements at steps 8 and 14, pointing below.
TEST(TechniqueSteps, ARealWalkthroughTellsTheHiddenTripleFromTheNakedOne) {
    Board b;
    LoadGivens(b,
               ".7.1...5.....4..9....9..8.46..52.....8.....1.....61..98.7..3....3..1.....5...6.2.");
    const Walkthrough walk = WalkThrough(b, false);
    using enum PracticeTechnique;
    // An empty list means the technique must not be found at all. One step may be listed under
    // several techniques, but here the lists do not overlap.
    const struct {
        PracticeTechnique technique;
        std::vector<int> steps;
    } cases[] = {
        {Pointing, {2, 3, 6, 10}}, {NakedTriple, {}}, {HiddenTriple, {7}}, {Trial, {8, 14}},
        {HiddenQuad, {}},          {SwordFish, {}},   {DeepTrial, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TechniqueSteps(walk, c.technique), c.steps) << static_cast<int>(c.technique);
    }
    // The pointing and trial steps beside it do not spoil the hidden triple, as only the highest
    // rank and the presence of the technique count. The naked triple fails because its list of
    // steps is empty.
    EXPECT_TRUE(WalkthroughPractises(walk, HiddenTriple));
    EXPECT_FALSE(WalkthroughPractises(walk, NakedTriple));
}

}  // namespace
}  // namespace kz
