// Reading the public puzzle collections for tests and benchmarks.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace kz::testing {

// One line of a collection: the puzzle and the TAB-separated columns after it.
struct PuzzleRecord {
    std::string puzzle;
    std::vector<std::string> columns;
};

// The first `limit` records of `relativePath` under the puzzle folder (all when 0).
inline std::vector<PuzzleRecord> ReadPuzzles(const std::string& relativePath,
                                             std::size_t limit = 0) {
    std::ifstream in(std::string(KZ_PUZZLE_DIR) + "/" + relativePath);
    std::vector<PuzzleRecord> records;
    std::string line;
    while (std::getline(in, line) && (limit == 0 || records.size() < limit)) {
        std::istringstream fields(line);
        PuzzleRecord r;
        std::getline(fields, r.puzzle, '\t');
        for (std::string column; std::getline(fields, column, '\t');) r.columns.push_back(column);
        records.push_back(std::move(r));
    }
    return records;
}

}  // namespace kz::testing
