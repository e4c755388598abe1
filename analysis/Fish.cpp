#include "analysis/Fish.h"

#include <bit>
#include <optional>

#include "analysis/Eliminations.h"
#include "analysis/ReasonCodes.h"
#include "model/Bands.h"
#include "model/Cell.h"
#include "model/DigitBits.h"

namespace kz {
namespace {

// The open positions of one digit on the nine base lines of one orientation:
// line t is column t (position p = row p) or row t (position p = column p).
// Sets of lines or positions are masks as in model/DigitBits.h: bit t for
// line t, bit p for position p.
struct FishLines {
    bool columns = true;
    std::array<unsigned, 10> open{};  // bit p
    std::array<int, 10> count{};
};

Cell CellAt(bool columns, int line, int position) {
    return columns ? Cell{line, position} : Cell{position, line};
}

struct Fish {
    unsigned lines = 0;  // bit t for each base line t
    unsigned cover = 0;  // bit p for each cover position p
};

std::optional<Fish> FirstSwordFish(const FishLines& f) {
    auto takesPart = [&](int l) { return f.count[l] == 2 || f.count[l] == 3; };
    for (int l1 = 1; l1 <= 7; ++l1) {
        if (!takesPart(l1)) continue;
        for (int l2 = l1 + 1; l2 <= 8; ++l2) {
            if (!takesPart(l2)) continue;
            const unsigned u2 = f.open[l1] | f.open[l2];
            if (DigitCount(u2) > 3) continue;
            for (int l3 = l2 + 1; l3 <= 9; ++l3) {
                if (!takesPart(l3)) continue;
                const unsigned u3 = u2 | f.open[l3];
                if (DigitCount(u3) == 3) {
                    return Fish{DigitBit(l1) | DigitBit(l2) | DigitBit(l3), u3};
                }
            }
        }
    }
    return std::nullopt;
}

std::optional<Fish> FirstJellyFishCandidate(const FishLines& f) {
    auto takesPart = [&](int l) { return f.count[l] >= 2 && f.count[l] <= 4; };
    for (int l1 = 1; l1 <= 6; ++l1) {
        if (!takesPart(l1)) continue;
        for (int l2 = l1 + 1; l2 <= 7; ++l2) {
            if (!takesPart(l2)) continue;
            const unsigned u2 = f.open[l1] | f.open[l2];
            if (DigitCount(u2) > 4) continue;
            for (int l3 = l2 + 1; l3 <= 8; ++l3) {
                if (!takesPart(l3)) continue;
                const unsigned u3 = u2 | f.open[l3];
                if (DigitCount(u3) > 4) continue;
                for (int l4 = l3 + 1; l4 <= 9; ++l4) {
                    if (!takesPart(l4)) continue;
                    const unsigned u4 = u3 | f.open[l4];
                    if (DigitCount(u4) == 4) {
                        return Fish{DigitBit(l1) | DigitBit(l2) | DigitBit(l3) | DigitBit(l4), u4};
                    }
                }
            }
        }
    }
    return std::nullopt;
}

// Every cover position is open in at least two of the base lines.
bool CoveredTwice(const FishLines& f, const Fish& fish) {
    unsigned once = 0, twice = 0;
    for (int line = 1; line <= 9; ++line) {
        if (!HasDigit(fish.lines, line)) continue;
        twice |= once & f.open[line];
        once |= f.open[line];
    }
    return (fish.cover & ~twice) == 0;
}

std::optional<Fish> FirstJellyFish(const FishLines& f) {
    const auto fish = FirstJellyFishCandidate(f);
    if (fish && CoveredTwice(f, *fish)) return fish;
    return std::nullopt;
}

void RuleOutCover(Board& t, int d, const FishLines& f, const Fish& fish) {
    for (int p = 1; p <= 9; ++p) {
        if (!HasDigit(fish.cover, p)) continue;
        for (int line = 1; line <= 9; ++line) {
            if (HasDigit(fish.lines, line)) continue;
            const Cell c = CellAt(f.columns, line, p);
            RuleOut(t, d, c.x, c.y);
        }
    }
}

// A finned SwordFish: base lines l1 < l2 with a three-position cover, and a fin
// line l3 whose fins share one band of positions; the targets are the cover
// positions in that band (c2 is 0 when there is only one).
struct FinnedFish {
    int l1 = 0, l2 = 0, l3 = 0;
    unsigned cover = 0;
    int c1 = 0, c2 = 0;
};

std::optional<FinnedFish> WithFinLine(const FishLines& f, int l1, int l2, unsigned cover, int l3) {
    const unsigned inner = f.open[l3] & cover, fins = f.open[l3] & ~cover;
    if (inner == 0 || fins == 0) return std::nullopt;
    const int finBand = BandOf(LowestDigit(fins));
    if ((fins & ~BandBits(finBand)) != 0) return std::nullopt;
    const unsigned targets = cover & BandBits(finBand);
    if (targets == 0) return std::nullopt;
    const int c1 = LowestDigit(targets);
    const int last = 31 - std::countl_zero(targets);
    return FinnedFish{l1, l2, l3, cover, c1, last != c1 ? last : 0};
}

// Calls visit for every finned fish in search order until it returns true.
template <class Visit>
void ForEachFinnedFish(const FishLines& f, Visit visit) {
    auto baseLine = [&](int l) { return f.count[l] == 2 || f.count[l] == 3; };
    for (int l1 = 1; l1 <= 8; ++l1) {
        if (!baseLine(l1)) continue;
        for (int l2 = l1 + 1; l2 <= 9; ++l2) {
            if (!baseLine(l2)) continue;
            const unsigned cover = f.open[l1] | f.open[l2];
            if (DigitCount(cover) != 3) continue;
            for (int l3 = 1; l3 <= 9; ++l3) {
                if (l3 == l1 || l3 == l2 || f.count[l3] < 2 || f.count[l3] > 5) continue;
                const auto fish = WithFinLine(f, l1, l2, cover, l3);
                if (fish && visit(*fish)) return;
            }
        }
    }
}

// The lines in the fin line's band, other than the three fish lines.
bool InFinBox(const FinnedFish& fish, int line) {
    return BandOf(line) == BandOf(fish.l3) && line != fish.l1 && line != fish.l2 && line != fish.l3;
}

void RuleOutFinned(Board& t, int d, const FishLines& f, const FinnedFish& fish) {
    for (int line = 1; line <= 9; ++line) {
        if (!InFinBox(fish, line)) continue;
        for (const int p : {fish.c1, fish.c2}) {
            if (p == 0) continue;
            const Cell c = CellAt(f.columns, line, p);
            RuleOut(t, d, c.x, c.y);
        }
    }
}

// The open places of every digit on the columns and on the rows, read from
// the board in one pass.
struct FishPlaces {
    std::array<FishLines, 10> columns;
    std::array<FishLines, 10> rows;
};

FishPlaces ReadFishPlaces(const Board& t) {
    FishPlaces places;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (t.CellValue[x][y] != 0) continue;
            for (std::size_t d = 1; d <= 9; ++d) {
                if (t.BaseBlockMap[d][x][y] != 0) continue;
                places.columns[d].open[static_cast<std::size_t>(x)] |= DigitBit(y);
                places.rows[d].open[static_cast<std::size_t>(y)] |= DigitBit(x);
            }
        }
    }
    for (std::size_t d = 1; d <= 9; ++d) {
        places.rows[d].columns = false;
        for (std::size_t line = 1; line <= 9; ++line) {
            places.columns[d].count[line] = DigitCount(places.columns[d].open[line]);
            places.rows[d].count[line] = DigitCount(places.rows[d].open[line]);
        }
    }
    return places;
}

FishLines LinesOf(const Board& t, int d, bool columns) {
    const FishPlaces places = ReadFishPlaces(t);
    return (columns ? places.columns : places.rows)[static_cast<std::size_t>(d)];
}

// Runs `search` for every orientation (columns first) and digit.
template <class Search>
void ForEachDigitAndOrientation(const FishPlaces& places, Search search) {
    for (int d = 1; d <= 9; ++d) search(d, places.columns[static_cast<std::size_t>(d)]);
    for (int d = 1; d <= 9; ++d) search(d, places.rows[static_cast<std::size_t>(d)]);
}

void SwordFishOn(Board& t, const FishPlaces& places) {
    ForEachDigitAndOrientation(places, [&](int d, const FishLines& f) {
        if (const auto fish = FirstSwordFish(f)) RuleOutCover(t, d, f, *fish);
    });
}

void JellyFishOn(Board& t, const FishPlaces& places) {
    ForEachDigitAndOrientation(places, [&](int d, const FishLines& f) {
        if (const auto fish = FirstJellyFish(f)) RuleOutCover(t, d, f, *fish);
    });
}

void FinSwordFishOn(Board& t, const FishPlaces& places) {
    ForEachDigitAndOrientation(places, [&](int d, const FishLines& f) {
        ForEachFinnedFish(f, [&](const FinnedFish& fish) {
            RuleOutFinned(t, d, f, fish);
            return false;
        });
    });
}

// Where (x, y) lies for orientation b: on which base line, at which position.
struct Placement {
    bool columns;
    int line;
    int position;
};

Placement PlacementOf(int x, int y, int b) {
    const bool columns = b == FishColumns;
    return {columns, columns ? x : y, columns ? y : x};
}

TechniqueExplanation ExplainFish(const std::optional<Fish>& fish, Placement cell, FishKind kind) {
    if (!fish || !HasDigit(fish->cover, cell.position) || HasDigit(fish->lines, cell.line)) {
        return {};
    }
    return {cell.columns ? ReasonFishColumns : ReasonFishRows,
            FishFinding{kind, cell.columns, fish->lines, fish->cover}};
}

}  // namespace

void SearchSwordFish(Board& t) {
    SwordFishOn(t, ReadFishPlaces(t));
}

void SearchJellyFish(Board& t) {
    JellyFishOn(t, ReadFishPlaces(t));
}

void SearchFinSwordFish(Board& t) {
    FinSwordFishOn(t, ReadFishPlaces(t));
}

void SearchFish(Board& t) {
    const FishPlaces places = ReadFishPlaces(t);
    SwordFishOn(t, places);
    JellyFishOn(t, places);
    FinSwordFishOn(t, places);
}

TechniqueExplanation ExplainSwordFish(const Board& t, CellDigit block, int b) {
    const Placement cell = PlacementOf(block.cell.x, block.cell.y, b);
    const int d = block.digit;
    return ExplainFish(FirstSwordFish(LinesOf(t, d, cell.columns)), cell, FishKind::SwordFish);
}

TechniqueExplanation ExplainJellyFish(const Board& t, CellDigit block, int b) {
    const Placement cell = PlacementOf(block.cell.x, block.cell.y, b);
    const int d = block.digit;
    return ExplainFish(FirstJellyFish(LinesOf(t, d, cell.columns)), cell, FishKind::JellyFish);
}

TechniqueExplanation ExplainFinSwordFish(const Board& t, CellDigit block, int b) {
    const Placement cell = PlacementOf(block.cell.x, block.cell.y, b);
    const int d = block.digit;
    TechniqueExplanation result;
    ForEachFinnedFish(LinesOf(t, d, cell.columns), [&](const FinnedFish& fish) {
        if (!HasDigit(fish.cover, cell.position) || !InFinBox(fish, cell.line)) return false;
        if (cell.position == fish.c1 || cell.position == fish.c2) {
            result = {cell.columns ? ReasonFinnedFishColumns : ReasonFinnedFishRows,
                      FishFinding{FishKind::FinnedSwordFish, cell.columns,
                                  DigitBit(fish.l1) | DigitBit(fish.l2), fish.cover, fish.l3}};
        }
        return true;
    });
    return result;
}

}  // namespace kz
