// Boards on which only the candidates a test names are open.
#pragma once

#include <vector>

#include "model/Board.h"

namespace kz::testing {

struct Candidate {
    int digit, x, y;
};

// An empty board on which only the given candidates are open.
inline Board BoardWith(const std::vector<Candidate>& candidates) {
    Board t;
    for (auto& map : t.BaseBlockMap) {
        for (auto& column : map) column.fill(1);
    }
    for (const Candidate& c : candidates) t.BaseBlockMap[c.digit][c.x][c.y] = 0;
    return t;
}

}  // namespace kz::testing
