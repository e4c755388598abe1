// Reading the puzzle lists of the test data for tests and benchmarks.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kz::testing {

// One line of a list: the puzzle and the TAB-separated columns after it.
struct PuzzleRecord {
    std::string puzzle;
    std::vector<std::string> columns;
};

// Every record: the filter of a test that takes a whole list.
inline bool AnyPuzzle(const PuzzleRecord&) {
    return true;
}

// The first `limit` records of `relativePath` under the puzzle folder (all when
// 0). A missing or empty list throws, naming its path, so that no loop over a
// list passes having tested nothing.
std::vector<PuzzleRecord> ReadPuzzles(const std::string& relativePath, std::size_t limit = 0);

}  // namespace kz::testing
