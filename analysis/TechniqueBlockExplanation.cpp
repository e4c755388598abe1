#include "analysis/Blocks.h"
#include "analysis/DeterminedMoves.h"
#include "analysis/ExplanationFeed.h"
#include "analysis/ExplanationScans.h"
#include "analysis/Fish.h"
#include "analysis/ReasonCodes.h"
#include "analysis/Subsets.h"
#include "analysis/TechniqueDriver.h"

namespace kz {
namespace {

void Offer(ItemFeed& feed, const TechniqueExplanation& found) {
    if (found.code == 0) return;
    ExplanationItem item;
    item.code = found.code;
    item.technique = found;
    feed.Offer(item);
}

// The subset and fish queries of rank r, each asked only while the user goes on.
void OfferTechniques(Board& t, ItemFeed& feed, CellDigit block, int r) {
    const auto subset = [&](auto query, int n) {
        if (feed.Open()) Offer(feed, query(t, block, n));
    };
    if (r == 3) subset(ExplainNakedSubset, 3);
    if (r == 4) subset(ExplainHiddenSubset, 3);
    if (r != 5) return;
    subset(ExplainNakedSubset, 3);
    subset(ExplainNakedSubset, 4);
    subset(ExplainHiddenSubset, 3);
    subset(ExplainHiddenSubset, 4);
    for (auto fish : {ExplainSwordFish, ExplainJellyFish, ExplainFinSwordFish}) {
        for (int b : {FishColumns, FishRows}) {
            if (feed.Open()) Offer(feed, fish(t, block, b));
        }
    }
}

// Units where a digit has lost its last place: boxes (column band outer) at
// every rank, columns and rows from rank 3 on.
void OfferUnitsWithoutPlace(const Board& t, ItemFeed& feed, int r) {
    for (int digit = 1; digit <= 9; ++digit) {
        for (int bx = 0; bx <= 2; ++bx) {
            for (int by = 0; by <= 2; ++by) {
                const int box = BoxOfBands(bx, by);
                if (NoPlaceInUnit(t, BoxUnit(box), digit)) {
                    feed.Offer(NoPlaceItem(ReasonBoxNoPlace, box, digit));
                }
            }
        }
        if (r < 3) continue;
        for (int x = 1; x <= 9; ++x) {
            if (NoPlaceInUnit(t, ColumnUnit(x), digit))
                feed.Offer(NoPlaceItem(ReasonColumnNoPlace, x, digit));
        }
        for (int y = 1; y <= 9; ++y) {
            if (NoPlaceInUnit(t, RowUnit(y), digit))
                feed.Offer(NoPlaceItem(ReasonRowNoPlace, y, digit));
        }
    }
}

// The board with d placed: what contradicts itself on it.
void OfferContradictions(Board& t, ItemFeed& feed, CellDigit block, int r) {
    const auto [x, y] = block.cell;
    t.CellValue[x][y] = block.digit;
    MarkPlacement(t, x, y, block.digit);
    OfferUnitsWithoutPlace(t, feed, r);
    if (r >= 3) OfferCellsWithoutCandidate(t, feed);
    if (!feed.Open()) return;
    t.FixedMoveCount = 0;
    FindDeterminedMoves(t);
    if (r >= 3 && t.FixedMoveCount >= 2) OfferClashingMoves(t, feed);
}

}  // namespace

void ExplainTechniqueBlock(const Board& board, CellDigit block, const ShowExplanationItem& show) {
    const auto [x, y] = block.cell;
    const int r = board.BaseBlockMap[block.digit][x][y];
    if (board.CellValue[x][y] != 0 || r < 2 || r > 5) return;
    Board t = board;
    t.WazaBlockMap = {};
    // Below rank 6 no trial runs, so the sensitivity does not matter.
    RebuildBelowRank(t, r, false);
    t.WazaRank = r;
    ItemFeed feed(t, show);
    OfferTechniques(t, feed, block, r);
    if (feed.Open()) OfferContradictions(t, feed, block, r);
}

}  // namespace kz
