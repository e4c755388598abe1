// Reading the puzzle lists of the test data for tests and benchmarks.
#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace kz::testing {

// One line of a list: the puzzle and the TAB-separated columns after it.
struct PuzzleRecord {
    std::string puzzle;
    std::vector<std::string> columns;
};

// The first `limit` records of `relativePath` under the puzzle folder (all when
// 0). A missing or empty list throws, naming its path, so that no loop over a
// list passes having tested nothing.
inline std::vector<PuzzleRecord> ReadPuzzles(const std::string& relativePath,
                                             std::size_t limit = 0) {
    std::string path = KZ_PUZZLE_DIR;
    path += '/';
    path += relativePath;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("test data missing: " + path);
    std::vector<PuzzleRecord> records;
    std::string line;
    while ((limit == 0 || records.size() < limit) && std::getline(in, line)) {
        std::istringstream fields(line);
        PuzzleRecord r;
        std::getline(fields, r.puzzle, '\t');
        for (std::string column; std::getline(fields, column, '\t');) r.columns.push_back(column);
        records.push_back(std::move(r));
    }
    if (records.empty()) throw std::runtime_error("test data empty: " + path);
    return records;
}

}  // namespace kz::testing
