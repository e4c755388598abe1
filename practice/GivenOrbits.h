// The cells of a grid grouped as a symmetry moves them: the givens a
// symmetric question keeps or loses together.
#pragma once

#include <optional>
#include <vector>

#include "model/Cell.h"
#include "solve/Patterns.h"

namespace kz {

// Each orbit once, its cells in reading order; without a symmetry every cell
// is an orbit of its own. Rotational90 turns around the centre, MirroredOne
// mirrors through the centre column, MirroredTwo through the centre column
// and the centre row.
std::vector<std::vector<Cell>> GivenOrbits(std::optional<PatternKind> symmetry);

}  // namespace kz
