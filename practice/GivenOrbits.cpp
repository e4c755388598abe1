/*
 * Visits the cells in reading order, builds the set of images of each under the symmetry, and
 * keeps the set only when the visited cell comes first in it. Every cell therefore ends up in
 * exactly one orbit.
 */
#include "practice/GivenOrbits.h"

#include <algorithm>

namespace kz {
namespace {

std::vector<Cell> Images(Cell c, std::optional<PatternKind> symmetry) {
    const Cell turned{10 - c.x, 10 - c.y};
    if (!symmetry) return {c};
    switch (*symmetry) {
        case PatternKind::Rotational90:
            // Quarter turns about (5, 5): (1, 2) goes to (8, 1), (9, 8) and (2, 9).
            return {c, {10 - c.y, c.x}, turned, {c.y, 10 - c.x}};
        case PatternKind::Rotational180:
            return {c, turned};
        case PatternKind::MirroredOne:
            return {c, {10 - c.x, c.y}};
        case PatternKind::MirroredTwo:
            return {c, {10 - c.x, c.y}, {c.x, 10 - c.y}, turned};
    }
    return {c};
}

bool ReadingOrder(const Cell& a, const Cell& b) {
    return a.y != b.y ? a.y < b.y : a.x < b.x;
}

}  // namespace

std::vector<std::vector<Cell>> GivenOrbits(std::optional<PatternKind> symmetry) {
    std::vector<std::vector<Cell>> orbits;
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            std::vector<Cell> orbit = Images({x, y}, symmetry);
            // Cells on an axis or at the centre are their own images, so (5, 5) appears four times
            // under Rotational90. Sorting brings such duplicates together, as unique only drops
            // neighbours.
            std::ranges::sort(orbit, ReadingOrder);
            const auto last = std::ranges::unique(orbit);
            orbit.erase(last.begin(), last.end());
            // The orbit is listed from its first cell in reading order.
            if (orbit.front().x == x && orbit.front().y == y) orbits.push_back(std::move(orbit));
        }
    }
    return orbits;
}

}  // namespace kz
