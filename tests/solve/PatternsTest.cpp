/*
 * Checks the givens patterns that are drawn at random before any digits are chosen: their
 * symmetry, their number of cells, the clearing of old board state and the evenness of their
 * spread. The symmetries are coordinate maps, and Keeps tests whether a pattern is carried onto
 * itself by one of them. CheckedPatternSize holds the checks that apply to any kind, so the tests
 * pass their boards through it first. Seeds are fixed before each draw, which makes the counts
 * over many runs repeatable. CheckUniformity is also tested alone, on boards built by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "model/BoardText.h"
#include "model/Random.h"
#include "solve/BoardDefects.h"
#include "solve/Patterns.h"

namespace kz {
namespace {

using CellMap = std::function<std::pair<int, int>(int x, int y)>;

// Coordinates run from 1 to 9, so 10 - y mirrors a line number. The cell (1, 2) goes to (8, 1),
// then (9, 8), then (2, 9) and back to (1, 2).
const CellMap Turn90 = [](int x, int y) { return std::pair{10 - y, x}; };
const CellMap Turn180 = [](int x, int y) { return std::pair{10 - x, 10 - y}; };
const CellMap VerticalLine = [](int x, int y) { return std::pair{10 - x, y}; };
const CellMap HorizontalLine = [](int x, int y) { return std::pair{x, 10 - y}; };
const CellMap MainDiagonal = [](int x, int y) { return std::pair{y, x}; };
const CellMap AntiDiagonal = [](int x, int y) { return std::pair{10 - y, 10 - x}; };

bool InCentreBox(int x, int y) {
    return x >= 4 && x <= 6 && y >= 4 && y <= 6;
}

// Whether every pattern cell (outside the centre box when `skipCentre`) has its
// image under `map` in the pattern too.
bool Keeps(const Board& t, const CellMap& map, bool skipCentre = false) {
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            // The maps used with skipCentre take the centre box onto itself, so leaving its cells
            // out never hides a cell outside it.
            if (t.InitialSet[x][y] == 0 || (skipCentre && InCentreBox(x, y))) continue;
            const auto [mx, my] = map(x, y);
            // One direction is enough: a map sends different cells to different cells, so a
            // pattern that lands inside itself also covers itself.
            if (t.InitialSet[mx][my] == 0) return false;
        }
    }
    return true;
}

// Checks what every pattern shares and returns its number of cells.
int CheckedPatternSize(const Board& t, int returned) {
    int cells = 0;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            // InitialSet is 0 or 1, so equality asks for a 1 on the given cells and an empty value
            // elsewhere, and the sum below counts the cells.
            EXPECT_EQ(t.CellValue[x][y], t.InitialSet[x][y]) << "a pattern cell is a given 1";
            cells += t.InitialSet[x][y];
        }
    }
    EXPECT_EQ(cells, returned);
    EXPECT_FALSE(HasSparseBandOrStack(t));
    return cells;
}

// One row of the symmetry test. The outer list of symmetries holds alternatives, while all maps in
// an inner list must hold together; the bool beside a map is the skipCentre argument of Keeps.
struct PatternCase {
    PatternKind kind;
    int countRange;
    std::set<int> sizes;
    // The symmetries of which one must hold.
    std::vector<std::vector<std::pair<CellMap, bool>>> symmetries;
};

std::set<int> Range(int from, int to) {
    std::set<int> s;
    // Both ends are included, so Range(20, 27) holds eight sizes.
    for (int i = from; i <= to; ++i) s.insert(i);
    return s;
}

TEST(Patterns, HaveTheSymmetryAndSizeOfTheirKind) {
    // The quarter turn is asked for only outside the centre box, while the half turn must hold
    // everywhere. A full quarter turn would allow only sizes of the form 4n or 4n + 1; with a
    // freer centre box, 22 can arise as 20 cells outside and a pair inside.
    const std::vector<std::pair<CellMap, bool>> rotational90 = {{Turn90, true}, {Turn180, false}};
    const std::vector<std::vector<std::pair<CellMap, bool>>> mirroredOne = {
        {{VerticalLine, false}},
        {{HorizontalLine, false}},
        {{MainDiagonal, false}},
        {{AntiDiagonal, false}}};
    const std::vector<std::vector<std::pair<CellMap, bool>>> mirroredTwo = {
        {{VerticalLine, false}, {HorizontalLine, false}},
        {{MainDiagonal, false}, {AntiDiagonal, false}}};
    const std::vector<PatternCase> cases = {
        {PatternKind::Rotational90, 0, Range(20, 27), {rotational90}},
        {PatternKind::Rotational90, 1, Range(28, 35), {rotational90}},
        {PatternKind::Rotational180, 0, Range(20, 27), {{{Turn180, false}}}},
        {PatternKind::Rotational180, 1, Range(28, 35), {{{Turn180, false}}}},
        {PatternKind::MirroredOne, 0, Range(20, 27), mirroredOne},
        {PatternKind::MirroredOne, 1, Range(28, 35), mirroredOne},
        {PatternKind::MirroredTwo, 0, Range(20, 27), mirroredTwo},
        {PatternKind::MirroredTwo, 1, Range(28, 35), mirroredTwo},
    };
    for (const PatternCase& c : cases) {
        for (int uniform = 0; uniform <= 1; ++uniform) {
            std::set<int> sizes;
            std::set<std::size_t> symmetriesSeen;
            // Even patterns take many draws each; fewer runs show their shape.
            const std::uint64_t runs = uniform == 1 ? 6 : 60;
            for (std::uint64_t seed = 1; seed <= runs; ++seed) {
                SCOPED_TRACE(::testing::Message()
                             << "kind " << static_cast<int>(c.kind) << " range " << c.countRange
                             << " uniform " << uniform << " seed " << seed);
                Board t;
                RandomSource random;
                FixRandomSeed(random, seed);
                const PatternOptions options{.moreGivens = c.countRange == 1,
                                             .uniform = uniform == 1};
                // MakePattern runs first because it is an argument, and the board is passed by
                // reference, so the checks see the finished pattern along with the count returned
                // for it.
                const int size = CheckedPatternSize(t, MakePattern(t, random, c.kind, options));
                ASSERT_TRUE(c.sizes.contains(size)) << size;
                sizes.insert(size);
                bool symmetric = false;
                for (std::size_t s = 0; s < c.symmetries.size(); ++s) {
                    bool all = true;
                    for (const auto& [map, skipCentre] : c.symmetries[s]) {
                        all = all && Keeps(t, map, skipCentre);
                    }
                    // A pattern may satisfy more than one alternative, so each one that holds is
                    // recorded instead of stopping at the first.
                    if (all) symmetriesSeen.insert(s);
                    symmetric = symmetric || all;
                }
                ASSERT_TRUE(symmetric) << BoardString(t);
            }
            // Six runs cannot show eight sizes, so the checks that everything occurs are left to
            // the 60 runs without the uniform option.
            if (uniform == 1) continue;
            EXPECT_EQ(symmetriesSeen.size(), c.symmetries.size()) << "every axis occurs";
            // This comparison depends on the order in which PatternKind declares its values;
            // reordering them changes which kinds are held to the full set of sizes.
            if (c.kind <= PatternKind::Rotational180) {
                EXPECT_EQ(sizes, c.sizes) << "every size occurs";
            }
        }
    }
}

TEST(Patterns, FixedSeedRepeatsAPattern) {
    auto pattern = [](std::uint64_t seed) {
        Board t;
        RandomSource random;
        FixRandomSeed(random, seed);
        MakePattern(t, random, PatternKind::MirroredOne, {.uniform = true});
        return BoardString(t);
    };
    EXPECT_EQ(pattern(9), pattern(9));
    EXPECT_NE(pattern(9), pattern(10));
}

TEST(Patterns, ReplaceTheWholeBoard) {
    Board t;
    RandomSource random;
    FixRandomSeed(random, 1);
    LoadGivens(t, std::string(81, '7'));
    // These fields get values that no fresh board has, so the zeros expected below can only come
    // from the reset in MakePattern.
    t.CheckMark[2][3] = 2;
    t.WireUsed[4] = 1;
    t.MaxWazaRank = 5;
    t.WazaRank = 4;
    MakePattern(t, random, PatternKind::Rotational180, {});
    EXPECT_EQ(t.CheckMark, Grid<std::int32_t>{});
    EXPECT_EQ(t.WireUsed[4], 0);
    EXPECT_EQ(t.MaxWazaRank, 0);
    EXPECT_EQ(t.WazaRank, 0);
}

TEST(Patterns, PlacementCommandsDrawAgainUntilTold) {
    Board t;
    RandomSource random;
    FixRandomSeed(random, 2);
    std::vector<int> shown;
    PlaceMirrored(t, random, MirrorKind::L4, {}, [&](int cells) {
        shown.push_back(cells);
        // True asks for another draw: the calls see sizes 1, 2 and 3, and the third returns false.
        return shown.size() < 3;
    });
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(CheckedPatternSize(t, shown.back()), shown.back()) << "the last pattern stays";
}

// How many of `runs` patterns keep their spread within the limit after 20000
// uneven draws.
int EvenPatterns(PatternKind kind, int uniform, int runs) {
    int even = 0;
    for (int seed = 1; seed <= runs; ++seed) {
        Board t;
        RandomSource random;
        FixRandomSeed(random, static_cast<std::uint64_t>(seed));
        MakePattern(t, random, kind, {.uniform = uniform == 1});
        // The attempt count of 20000 sets the limit that the spread is judged against, so it must
        // be the same for both settings of the option for their counts to be comparable.
        even += CheckUniformity(t, 20000, false) ? 1 : 0;
    }
    return even;
}

TEST(Patterns, UniformOptionEvensTheSpread) {
    constexpr int Runs = 20;
    for (PatternKind kind : {PatternKind::Rotational90, PatternKind::Rotational180,
                             PatternKind::MirroredOne, PatternKind::MirroredTwo}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const int plain = EvenPatterns(kind, 0, Runs);
        const int uniform = EvenPatterns(kind, 1, Runs);
        // Of 20 patterns at least 18 must be even with the option and at most 5 without it. The
        // second bound shows that the evenness comes from the option and not from a lenient limit.
        EXPECT_GE(uniform, Runs * 9 / 10);
        EXPECT_LE(plain, Runs / 4);
    }
}

// Cells listed as (x, y) become givens.
Board BoardWith(const std::vector<std::pair<int, int>>& cells) {
    Board t;
    for (auto [x, y] : cells) t.CellValue[x][y] = 1;
    return t;
}

// Three givens in every row, column and box: (x, y) with x = 3(y-1) mod 9 +
// shift, the shifts spreading each band's rows over its three stacks.
std::vector<std::pair<int, int>> EvenCells() {
    std::vector<std::pair<int, int>> cells;
    for (int y = 1; y <= 9; ++y) {
        for (int k = 0; k < 3; ++k) {
            // Steps of three put one given in each stack. Row 1 gets x = 1, 4, 7 and row 4 gets 5,
            // 8, 2; the added (y - 1) / 3 shifts the later bands.
            const int x = (3 * k + (y - 1) + (y - 1) / 3) % 9 + 1;
            cells.push_back({x, y});
        }
    }
    return cells;
}

TEST(CheckUniformity, JudgesTheSpreadAgainstALimitThatGrowsWithTheAttempts) {
    const Board even = BoardWith(EvenCells());
    EXPECT_TRUE(CheckUniformity(even, 0, false));

    // The top band full: three units of nine, six of none.
    std::vector<std::pair<int, int>> band;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 3; ++y) band.push_back({x, y});
    }
    const Board crowded = BoardWith(band);
    EXPECT_FALSE(CheckUniformity(crowded, 0, false));
    EXPECT_FALSE(CheckUniformity(crowded, 499999, false));
    // The product is 80,000,000, which still fits a 32-bit int.
    EXPECT_TRUE(CheckUniformity(crowded, 20000 * 4000, false));

    // Two givens of the even board moved: spread 1.37, above the first limit of 1.
    std::vector<std::pair<int, int>> moved = EvenCells();
    // Both erased cells are in the even set and both added ones are not, so the board keeps 27
    // givens and only their spread changes. An erase that matched nothing would pass silently and
    // leave 28 or more.
    std::erase(moved, std::pair{7, 6});
    std::erase(moved, std::pair{7, 8});
    moved.push_back({1, 4});
    moved.push_back({3, 9});
    const Board uneven = BoardWith(moved);
    EXPECT_FALSE(CheckUniformity(uneven, 0, false));
    EXPECT_FALSE(CheckUniformity(uneven, 7000, false));
    // The same board fails at 7000 attempts and passes at 8000, which places the point where the
    // limit overtakes its spread between the two.
    EXPECT_TRUE(CheckUniformity(uneven, 8000, false));
    EXPECT_TRUE(CheckUniformity(uneven, 20000, false));

    const Board sparse = BoardWith({{1, 1}, {2, 1}});
    EXPECT_TRUE(CheckUniformity(sparse, 0, false)) << "17 givens or fewer are not judged";
}

}  // namespace
}  // namespace kz
