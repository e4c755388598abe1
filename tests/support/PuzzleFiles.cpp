/*
 * Reads a TAB-separated list into records, throwing when the file cannot be opened or yields no
 * record.
 */
#include "support/PuzzleFiles.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kz::testing {

std::vector<PuzzleRecord> ReadPuzzles(const std::string& relativePath, std::size_t limit) {
    std::string path = KZ_PUZZLE_DIR;
    path += '/';
    path += relativePath;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("test data missing: " + path);
    std::vector<PuzzleRecord> records;
    std::string line;
    // The limit is tested before getline, so no line past it is read.
    while ((limit == 0 || records.size() < limit) && std::getline(in, line)) {
        std::istringstream fields(line);
        PuzzleRecord r;
        // An empty line still becomes a record, with an empty puzzle, and counts towards the
        // limit.
        std::getline(fields, r.puzzle, '\t');
        for (std::string column; std::getline(fields, column, '\t');) r.columns.push_back(column);
        records.push_back(std::move(r));
    }
    if (records.empty()) throw std::runtime_error("test data empty: " + path);
    return records;
}

}  // namespace kz::testing
