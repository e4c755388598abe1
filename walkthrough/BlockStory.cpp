/*
 * Turns one block's explanation into a BlockStory. TellBlock hands two callbacks to
 * ExplainBlockInWords: one stores the replay board as the trial, the other takes each found item,
 * works out its cells and shading, and passes it to the full list, to the distinct reasons and, if
 * a trial is present, to its contradictions. Cells are read from the working board that arrives
 * with the item. Throughout, x is the column, y the row, and digits and unit numbers run from 1 to
 * 9.
 */
#include "walkthrough/BlockStory.h"

#include <algorithm>

#include "analysis/ReasonCodes.h"
#include "analysis/Units.h"
#include "model/BoardText.h"
#include "model/DigitBits.h"

namespace kz {
namespace {

// The replay's colour marks of the passes: 2 the first, 3 the second.
constexpr int FirstPassMark = 2;

UnitCells CellsOf(const BoardUnit& u) {
    switch (u.unit) {
        case UnitKind::Column:
            return ColumnUnit(u.number);
        case UnitKind::Row:
            return RowUnit(u.number);
        case UnitKind::Box:
            return BoxUnit(u.number);
    }
    return {};
}

// The digits without a block in BaseBlockMap at this cell, as a bit set. A filled cell gives the
// empty set, so the subset and fish searches below pass over it.
unsigned OpenAt(const Board& t, int x, int y) {
    unsigned open = 0;
    if (t.CellValue[x][y] != 0) return open;
    for (int d = 1; d <= 9; ++d) {
        if (t.BaseBlockMap[d][x][y] == 0) open |= DigitBit(d);
    }
    return open;
}

// The cells of a unit whose open digits pass `keep`, in the unit's order.
template <typename Keep>
std::vector<NamedCell> UnitCellsWhere(const BoardUnit& unit, Keep keep) {
    const UnitCells u = CellsOf(unit);
    std::vector<NamedCell> cells;
    // The unit's arrays are read at 1..9, the numbering of the board itself.
    for (int k = 1; k <= 9; ++k) {
        if (keep(u.xs[k], u.ys[k])) cells.push_back({u.xs[k], u.ys[k]});
    }
    return cells;
}

// A hidden subset takes the cells where at least one of its digits is open, a naked one those
// whose open digits all lie in the set. With digits 1, 2, 3, a cell open for 1 and 7 belongs to
// the hidden subset but not to the naked one.
std::vector<NamedCell> SubsetCells(const SubsetFinding& s, const Board& t) {
    return UnitCellsWhere({s.unit, s.unitNumber}, [&](int x, int y) {
        const unsigned open = OpenAt(t, x, y);
        if (s.hidden) return (open & s.digits) != 0;
        // Without the first test a filled cell would pass, since its empty set lies within every
        // set.
        return open != 0 && (open & ~s.digits) == 0;
    });
}

BoardUnit Line(bool columns, int number) {
    return {columns ? UnitKind::Column : UnitKind::Row, number};
}

unsigned FishBaseLines(const FishFinding& f) {
    return f.lines | (f.finLine != 0 ? DigitBit(f.finLine) : 0);
}

// Where the fish's digit is open on its base lines and its fin line.
std::vector<NamedCell> FishCells(const FishFinding& f, const Board& t, int digit) {
    std::vector<NamedCell> cells;
    for (int line = 1; line <= 9; ++line) {
        if (!HasDigit(FishBaseLines(f), line)) continue;
        for (const NamedCell& c : UnitCellsWhere(Line(f.columns, line), [&](int x, int y) {
                 return HasDigit(OpenAt(t, x, y), digit);
             })) {
            cells.push_back(c);
        }
    }
    // The lines of a column fish deliver their cells column by column; sorting by y, then x, gives
    // reading order for both directions.
    std::sort(cells.begin(), cells.end(), [](const NamedCell& a, const NamedCell& b) {
        return std::tie(a.y, a.x) < std::tie(b.y, b.x);
    });
    return cells;
}

// The unit's empty cells, the places the digit lost; a full unit names all
// its cells.
std::vector<NamedCell> PlacesLost(const BoardUnit& unit, const Board& t) {
    std::vector<NamedCell> cells =
        UnitCellsWhere(unit, [&](int x, int y) { return t.CellValue[x][y] == 0; });
    if (cells.empty()) cells = UnitCellsWhere(unit, [](int, int) { return true; });
    return cells;
}

// Two items are the same when they name the same things; a digit pair in
// either order is the same pair.
ExplanationItem Normalised(ExplanationItem item) {
    // A d2 of 0 means the item has no second digit. Without that test 5 and 0 would be swapped and
    // the digit would move to d2.
    if (item.d2 != 0 && item.d1 > item.d2) std::swap(item.d1, item.d2);
    return item;
}

bool Ascending(const ExplanationItem& item) {
    return item.d2 == 0 || item.d1 < item.d2;
}

std::vector<PlacedDigit> PassDigits(const Board& replay, int mark) {
    std::vector<PlacedDigit> pass;
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            if (replay.CheckMark[x][y] == mark) pass.push_back({x, y, replay.CellValue[x][y]});
        }
    }
    return pass;
}

TrialReplay ReplayOf(const Board& replay, int x, int y, int digit, int rank) {
    TrialReplay trial{x, y, digit, rank, {}, {}, BoardString(replay), OpenDigitsOf(replay)};
    // Rank 6 reads one pass, mark 2; rank 7 reads two, marks 2 and 3. A rank of 5 or less leaves
    // the passes empty.
    for (int pass = 0; pass < rank - 5; ++pass) {
        trial.passes.push_back(PassDigits(replay, FirstPassMark + pass));
    }
    return trial;
}

// Collects the distinct items as reasons, each found item once.
class ReasonList {
  public:
    explicit ReasonList(const AskedBlock& block) : block_(block) {}

    // The first of several equal items supplies the cells and the sentence. A later one with its
    // digits in ascending order replaces just the wording: after 7 and 3, an item with 3 and 7 has
    // the same key and its wording takes over. Keys and reasons grow together, so the position of
    // a key is also that of its reason.
    void Add(const ExplanationItem& item, const MarkedItem& marked) {
        const ExplanationItem key = Normalised(item);
        const auto seen = std::find(keys_.begin(), keys_.end(), key);
        if (seen == keys_.end()) {
            keys_.push_back(key);
            reasons_.push_back({marked, ReasonSentence(block_, item, marked.cells)});
        } else if (Ascending(item)) {
            reasons_[static_cast<std::size_t>(seen - keys_.begin())].marked.item = marked.item;
        }
    }

    // Moves the reasons out but leaves the keys, so it is to be called once, after the last Add.
    std::vector<BlockReason> Take() { return std::move(reasons_); }

  private:
    AskedBlock block_;
    std::vector<ExplanationItem> keys_;
    std::vector<BlockReason> reasons_;
};

}  // namespace

// A subset or fish finding is tested before the code, as its cells come from the board and not
// from the coordinates in the item.
std::vector<NamedCell> ItemCells(const ExplanationItem& i, const Board& working, int digit) {
    if (const auto* subset = std::get_if<SubsetFinding>(&i.technique.finding)) {
        return SubsetCells(*subset, working);
    }
    if (const auto* fish = std::get_if<FishFinding>(&i.technique.finding)) {
        return FishCells(*fish, working, digit);
    }
    switch (i.code) {
        case ReasonColumnTwice:
            return {{i.x, i.y}, {i.x, i.y2}};
        case ReasonRowTwice:
            return {{i.x, i.y}, {i.x2, i.y}};
        case ReasonBoxTwice:
            return {{i.x, i.y}, {i.x2, i.y2}};
        case ReasonColumnNoPlace:
        case ReasonRowNoPlace:
        case ReasonBoxNoPlace:
            // ItemShading returns exactly one unit for these three codes, which makes front()
            // valid. A fish, which would shade several lines, has already returned above.
            return PlacesLost(ItemShading(i).front(), working);
        default:
            return {{i.x, i.y}};
    }
}

std::vector<BoardUnit> ItemShading(const ExplanationItem& i) {
    if (const auto* fish = std::get_if<FishFinding>(&i.technique.finding)) {
        std::vector<BoardUnit> lines;
        for (int line = 1; line <= 9; ++line) {
            if (HasDigit(FishBaseLines(*fish), line)) lines.push_back(Line(fish->columns, line));
            // Cover lines run across the base lines: a fish based on columns shades rows here.
            if (HasDigit(fish->cover, line)) lines.push_back(Line(!fish->columns, line));
        }
        return lines;
    }
    switch (i.code) {
        case ReasonColumnNoPlace:
            return {{UnitKind::Column, i.x}};
        case ReasonRowNoPlace:
            return {{UnitKind::Row, i.y}};
        case ReasonBoxNoPlace:
            return {{UnitKind::Box, i.box}};
        default:
            return {};
    }
}

BlockStory TellBlock(const Board& board, int x, int y, int digit, int rank, bool highSensitivity) {
    BlockStory story;
    ReasonList reasons({x, y, digit, rank});
    BlockItemEvents events;
    events.replayed = [&](const Board& replay) {
        story.trial = ReplayOf(replay, x, y, digit, rank);
    };
    events.found = [&](const ExplanationItem& item, const WordedItem& worded,
                       const Board& working) {
        const MarkedItem marked{worded, ItemCells(item, working, digit), ItemShading(item)};
        story.items.push_back(worded);
        reasons.Add(item, marked);
        // A contradiction is kept for the trial's picture only if the replay was reported before
        // it.
        if (story.trial) story.trial->contradictions.push_back(marked);
    };
    ExplainBlockInWords(board, x, y, digit, rank, highSensitivity, events);
    story.reasons = reasons.Take();
    return story;
}

}  // namespace kz
