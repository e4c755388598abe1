// Properties of every loop the chain searches show on public puzzles: each is a
// real loop (strong links join the only two places of their unit, weak links
// stay inside one unit, roles alternate except at a discontinuity), no two of
// its nodes share a cell, and what it implies agrees with the unique solution.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "analysis/TechniqueDriver.h"
#include "chains/ChainBoard.h"
#include "chains/ChainSearch.h"
#include "model/BoardText.h"
#include "model/Tables.h"
#include "support/BacktrackingSolver.h"
#include "support/PuzzleFiles.h"

namespace kz {
namespace {

using Cells = std::set<std::pair<int, int>>;

// A puzzle's board as the basic techniques leave it, together with the solution of the same
// puzzle, against which the loops are judged.
struct SolvedBoard {
    Tables t;
    std::string solution;

    // The solution is read row by row from a 0-based string: (3,2) is at (2 - 1) * 9 + 3 - 1 = 11.
    // An empty solution must be ruled out before this is called.
    int SolutionAt(int x, int y) const {
        return solution[static_cast<std::size_t>((y - 1) * 9 + x - 1)] - '0';
    }
};

// All cells of the row, column or box through (x, y), that cell included. Being a set, the result
// can go straight into Includes.
Cells UnitCellsOf(UnitOfLink unit, int x, int y) {
    Cells cells;
    for (int i = 1; i <= 9; ++i) {
        if (unit == UnitOfLink::Row) cells.insert({i, y});
        if (unit == UnitOfLink::Column) cells.insert({x, i});
    }
    if (unit == UnitOfLink::Box) {
        // Box cells are reached as neighbours 19 to 27; the order they come in does not matter, as
        // the set sorts them.
        for (int i = 19; i <= 27; ++i) {
            const Cell c = NeighbourAt({x, y}, i);
            cells.insert({c.x, c.y});
        }
    }
    return cells;
}

// Keeps the cells of `unit` that are open for digit `d`. The strong link checks compare this with
// the ends of the link.
Cells CandidatesIn(const Tables& t, int d, const Cells& unit) {
    Cells found;
    for (auto [x, y] : unit) {
        if (IsChainCandidate(t, d, x, y)) found.insert({x, y});
    }
    return found;
}

// The cells an X-cycle node stands for: its cell, or its segment's candidates.
Cells NodeCells(const Tables& t, const ChainEntry& e) {
    // A single cell is returned without asking whether it is a candidate; only segments are
    // filtered below.
    if (e.kind == NodeKind::Cell) return {{e.cell.x, e.cell.y}};
    Cells cells;
    for (int i = 1; i <= 3; ++i) {
        // Integer division finds the start of the segment: for a row group at x = 5, 3 * (4 / 3) +
        // i gives 4, 5 and 6 while y stays put. A column group does the same with y.
        const int x = e.kind == NodeKind::RowGroup ? 3 * ((e.cell.x - 1) / 3) + i : e.cell.x;
        const int y = e.kind == NodeKind::ColumnGroup ? 3 * ((e.cell.y - 1) / 3) + i : e.cell.y;
        if (IsChainCandidate(t, e.digit, x, y)) cells.insert({x, y});
    }
    return cells;
}

// std::ranges::includes needs both ranges sorted, which std::set provides. An empty `inner` is
// included in everything.
bool Includes(const Cells& outer, const Cells& inner) {
    return std::ranges::includes(outer, inner);
}

// Roles alternate around the loop, except that the two links at the start
// node are both strong (kind 5) or both weak (kind 6).
void ExpectAlternation(const std::vector<LinkRole>& roles, LoopKind kind) {
    const std::size_t n = roles.size();
    for (std::size_t j = 0; j < n; ++j) {
        // The last round pairs roles[n - 1] with roles[0], the two links that meet at the start
        // node. That is the one place where a discontinuous loop may repeat a role, so callers
        // must pass the roles beginning with the link that leaves the start.
        const LinkRole in = roles[j], out = roles[(j + 1) % n];
        if (j + 1 == n && kind != LoopKind::Continuous) {
            EXPECT_EQ(in, out) << "discontinuity at the start";
            EXPECT_EQ(in == LinkRole::Strong, kind == LoopKind::DiscontinuousStrong ||
                                                  kind == LoopKind::DiscontinuousStrongWeak);
        } else {
            EXPECT_NE(in, out) << "link " << j + 1;
        }
    }
}

// Works in two passes: first the cells of all nodes are gathered, since checking a link needs the
// node at its far end, then the links are walked in order. Entries are 1-based and the digit of
// the first stands for the whole loop.
void CheckXcycle(const SolvedBoard& b, const LoopFound& loop) {
    const Tables& t = b.t;
    const int n = loop.links, d = loop.entries[1].digit;
    std::vector<Cells> nodes;
    Cells seen;
    for (int j = 1; j <= n; ++j) {
        nodes.push_back(NodeCells(t, loop.entries[static_cast<std::size_t>(j)]));
        for (const auto& c : nodes.back())
            EXPECT_TRUE(seen.insert(c).second) << "nodes share a cell";
    }
    // A node is true when the solution puts the digit in one of its cells, so a group counts as a
    // single place.
    const auto holds = [&](const Cells& node) {
        return std::ranges::any_of(node,
                                   [&](auto c) { return b.SolutionAt(c.first, c.second) == d; });
    };
    std::vector<LinkRole> roles;
    for (int j = 1; j <= n; ++j) {
        const ChainEntry& from = loop.entries[static_cast<std::size_t>(j)];
        // An entry carries the role and position of the link that leads into it. Link j is
        // therefore described by entry j + 1, and the last one by entry 1: with n = 4, link 4 runs
        // from entry 4 back to entry 1 and from nodes[3] to nodes[0].
        const ChainEntry& link = loop.entries[static_cast<std::size_t>(j == n ? 1 : j + 1)];
        const Cells& a = nodes[static_cast<std::size_t>(j - 1)];
        const Cells& c = nodes[static_cast<std::size_t>(j == n ? 0 : j)];
        const Cells unit = UnitCellsOf(UnitOfPosition(link.position), from.cell.x, from.cell.y);
        Cells both = a;
        both.insert(c.begin(), c.end());
        ASSERT_TRUE(Includes(unit, both)) << "link " << j << " leaves its unit";
        roles.push_back(link.role);
        if (link.role == LinkRole::Strong) {
            // No candidate of the unit may lie outside the two nodes. Counting to two would not do
            // here, since a group can hold up to three candidates.
            EXPECT_TRUE(Includes(both, CandidatesIn(t, d, unit))) << "strong link " << j;
        } else if (loop.kind == LoopKind::Continuous) {
            // In a continuous loop even a weak link has exactly one true end, which is what allows
            // its digit to be removed from the rest of the unit. In other loops both ends may be
            // false, so nothing is asked there.
            EXPECT_NE(holds(a), holds(c)) << "weak link " << j << " of a continuous loop";
        }
    }
    ExpectAlternation(roles, loop.kind);
    if (loop.kind != LoopKind::Continuous) {
        // Two strong links at the start force the digit into it; for the other kinds it must be
        // absent.
        EXPECT_EQ(holds(nodes[0]), loop.kind == LoopKind::DiscontinuousStrong) << "discontinuity";
    }
}

// Lists the links candidate by candidate: where a node is entered on one digit and left on
// another, the switch inside the cell counts as a link of its own, ahead of the step that follows.
// Roles can then be checked for alternation as in an X-cycle.
void CheckNiceLoop(const SolvedBoard& b, const LoopFound& loop) {
    const Tables& t = b.t;
    const int n = loop.links;
    const auto entry = [&](int j) -> const ChainEntry& {
        // Wraps around, so entry(n + 1) is entry(1): with n = 4, (5 - 1) % 4 + 1 = 1.
        return loop.entries[static_cast<std::size_t>((j - 1) % n + 1)];
    };
    Cells seen;
    std::vector<LinkRole> roles;  // candidate-level links around the loop
    for (int j = 1; j <= n; ++j) {
        const ChainEntry& node = entry(j);
        EXPECT_TRUE(seen.insert({node.cell.x, node.cell.y}).second) << "nodes share a cell";
        const ChainEntry& step = entry(j + 1);
        // The node's own digit is the one it was reached on; the digit of the next entry is the
        // one it is left on.
        const int in = node.digit, out = step.digit;
        const bool bivalue = DigitCount(CandidateMask(t, node.cell.x, node.cell.y)) == 2;
        const auto truth = [&](int x, int y, int digit) { return b.SolutionAt(x, y) == digit; };
        if (in != out) {
            // To keep the alternation, a switch takes the opposite role to the step that leaves
            // the cell. A strong switch says one of the two digits must be true, which holds only
            // if the cell has no third candidate.
            const LinkRole sw = step.role == LinkRole::Strong ? LinkRole::Weak : LinkRole::Strong;
            if (sw == LinkRole::Strong) {
                EXPECT_TRUE(bivalue) << "strong switch outside a bivalue cell";
            }
            // A weak switch in a continuous loop means the cell holds one of the two digits, so
            // its other candidates can go.
            if (sw == LinkRole::Weak && loop.kind == LoopKind::Continuous) {
                EXPECT_TRUE(truth(node.cell.x, node.cell.y, in) ||
                            truth(node.cell.x, node.cell.y, out));
            }
            roles.push_back(sw);
        }
        const Cells unit = UnitCellsOf(UnitOfPosition(step.position), node.cell.x, node.cell.y);
        ASSERT_TRUE(unit.contains({step.cell.x, step.cell.y})) << "step leaves its unit";
        ASSERT_TRUE(IsChainCandidate(t, out, node.cell.x, node.cell.y) &&
                    IsChainCandidate(t, out, step.cell.x, step.cell.y));
        if (step.role == LinkRole::Strong) {
            // Nice loop steps join single cells, so a plain count of two is enough here; the check
            // before this one has shown that both ends are candidates.
            EXPECT_EQ(CandidatesIn(t, out, unit).size(), 2u) << "strong step " << j;
        } else if (loop.kind == LoopKind::Continuous) {
            EXPECT_NE(truth(node.cell.x, node.cell.y, out), truth(step.cell.x, step.cell.y, out))
                << "weak step " << j;
        }
        roles.push_back(step.role);
    }
    // Rotate so that the links at the start end the list.
    const ChainEntry& start = entry(1);
    // A switch in the start cell was pushed first, before step 1. It moves behind the closing
    // step, so that the list begins with step 1 and ends with the switch.
    if (entry(2).digit != start.digit) std::rotate(roles.begin(), roles.begin() + 1, roles.end());
    // The start entry holds the role of the step that leads back into it, that is, of the closing
    // step.
    const bool closingStrong = start.role == LinkRole::Strong;
    const bool startTrue = b.SolutionAt(start.cell.x, start.cell.y) == start.digit;
    switch (loop.kind) {
        case LoopKind::Continuous:
            ExpectAlternation(roles, loop.kind);
            break;
        case LoopKind::DiscontinuousStrong:
        case LoopKind::DiscontinuousWeak:
            ExpectAlternation(roles, loop.kind);
            EXPECT_EQ(startTrue, loop.kind == LoopKind::DiscontinuousStrong);
            break;
        default:
            // Here the two links at the start differ in role, so the alternation check is not
            // applied. A strong closing step requires the start digit to be in the solution, a
            // weak one requires it not to be.
            EXPECT_EQ(startTrue, closingStrong) << "strong-weak discontinuity";
    }
}

// The order matters: options and reset come before the givens, and the techniques run on the
// loaded givens. A puzzle the solver cannot solve yields an empty solution, which the sweep stops
// with its check for 81 characters.
SolvedBoard LoadBoard(const std::string& puzzle) {
    SolvedBoard b;
    SetStartupOptions(b.t);
    ResetAll(b.t);
    LoadGivens(b.t, puzzle);
    RunTechniques(b.t, {.blockMode = BlockMode::Basic});
    b.solution = testing::BacktrackingSolver::Solve(puzzle).value_or("");
    return b;
}

// One parameter set: `puzzles` limits how many records are read from `file`.
struct Sweep {
    ChainMode mode;
    ChainOptions options;
    const char* file;
    std::size_t puzzles;
};

class ChainLoops : public ::testing::TestWithParam<Sweep> {};

TEST_P(ChainLoops, AreRealLoopsAgreeingWithTheSolution) {
    const Sweep& sweep = GetParam();
    int loops = 0;
    for (const auto& record : testing::ReadPuzzles(sweep.file, sweep.puzzles)) {
        SolvedBoard b = LoadBoard(record.puzzle);
        ASSERT_EQ(b.solution.size(), 81u);
        const auto check = [&](const Board&, const LoopFound& loop) {
            ++loops;
            EXPECT_GE(loop.links, 4);
            EXPECT_LE(loop.links, sweep.options.maxLinks);
            if (sweep.mode == ChainMode::Xcycle) CheckXcycle(b, loop);
            if (sweep.mode == ChainMode::NiceLoop) CheckNiceLoop(b, loop);
            // Returning false ends the search of the current puzzle. The count runs over the whole
            // sweep, so once it has reached 3000 each further puzzle stops after its first loop,
            // which is still checked.
            return !::testing::Test::HasFatalFailure() && loops < 3000;
        };
        ChainSearch(b.t, sweep.mode, sweep.options, check);
        // Also reacts to failed EXPECTs inside the checks. It names the puzzle they came from and
        // ends the sweep there.
        if (::testing::Test::HasFailure()) FAIL() << record.puzzle;
    }
    // Without this, a search that shows no loops at all would pass.
    EXPECT_GT(loops, 0);
}

// The options in braces are maxLinks, hide and grouping, in that order. Nice loops are swept
// without grouping, which CheckNiceLoop relies on when it treats a node as one cell.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, ChainLoops,
    ::testing::Values(
        Sweep{ChainMode::Xcycle, {12, false, true}, "hard/magictour_top95.txt", 8},
        Sweep{ChainMode::Xcycle, {18, true, true}, "hard/magictour_top95.txt", 8},
        Sweep{ChainMode::Xcycle, {10, false, true}, "graded/sudoku_exchange_diabolical.txt", 8},
        Sweep{ChainMode::NiceLoop, {8, false, false}, "hard/magictour_top95.txt", 4},
        Sweep{ChainMode::NiceLoop, {10, true, false}, "graded/sudoku_exchange_diabolical.txt", 6}));

// The board where the start group and a column group would share (3, 1).
TEST(ChainLoops, GroupsNeverOverlapTheStartGroup) {
    SolvedBoard b = LoadBoard(
        "9..1.7.5....8..3...18..2....96...1..1...7...5..3...64....2..98...1..3....6.4.5..2");
    int loops = 0;
    ChainSearch(b.t, ChainMode::Xcycle, {18, false, true},
                [&](const Board&, const LoopFound& loop) {
                    // A shared cell shows up here as a second insertion into the set of cells
                    // already seen. The count only bounds the running time, stopping at the 5000th
                    // loop.
                    CheckXcycle(b, loop);
                    return ++loops < 5000;
                });
    EXPECT_GT(loops, 0);
}

}  // namespace
}  // namespace kz
