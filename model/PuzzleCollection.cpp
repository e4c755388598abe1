#include "model/PuzzleCollection.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>

#include "model/PuzzleText.h"

namespace kz {
namespace {

constexpr std::size_t RowsPerPuzzle = 9;

// Calls `line` with the offset and the non-blank characters of each line (CR,
// LF or CR LF ended) until it returns false; no reader of a puzzle line looks
// at blanks. A line is cut at MaxPuzzleLineBytes of them. False when the file
// holds a NUL byte.
bool ForEachLine(std::istream& in, std::uint32_t start,
                 const std::function<bool(std::uint32_t, const std::string&)>& line) {
    std::array<char, 64 * 1024> buffer{};
    std::string text;
    std::uint32_t offset = start, lineStart = start;
    bool afterCr = false;
    while (in) {
        in.read(buffer.data(), buffer.size());
        const auto got = static_cast<std::size_t>(in.gcount());
        for (std::size_t i = 0; i < got; ++i, ++offset) {
            const char c = buffer[i];
            if (c == '\0') return false;
            if (c == '\n' && afterCr) {
                afterCr = false;
                lineStart = offset + 1;
                continue;
            }
            afterCr = c == '\r';
            if (c == '\r' || c == '\n') {
                if (!line(lineStart, text)) return true;
                text.clear();
                lineStart = offset + 1;
            } else if (text.size() < MaxPuzzleLineBytes && !IsPuzzleBlank(c)) {
                text.push_back(c);
            }
        }
    }
    if (offset > lineStart) line(lineStart, text);
    return true;
}

// Sorts lines into puzzles: a puzzle line, or nine consecutive rows; the rows
// of an unfinished nine count as bad lines.
class Indexer {
  public:
    explicit Indexer(CollectionIndex& index) : index_(index) {}

    void Take(std::uint32_t offset, const std::string& line) {
        if (IsSkippedPuzzleLine(line)) return;
        if (ParsePuzzleLine(line)) {
            DropRows();
            index_.collection.offsets.push_back(offset);
        } else if (ParsePuzzleRow(line)) {
            if (rows_ == 0) rowsStart_ = offset;
            if (++rows_ == RowsPerPuzzle) {
                index_.collection.offsets.push_back(rowsStart_);
                rows_ = 0;
            }
        } else {
            DropRows();
            ++index_.badLines;
        }
    }
    void Finish() { DropRows(); }

  private:
    void DropRows() {
        index_.badLines += rows_;
        rows_ = 0;
    }

    CollectionIndex& index_;
    std::size_t rows_ = 0;
    std::uint32_t rowsStart_ = 0;
};

}  // namespace

CollectionIndex IndexCollection(const std::string& path) {
    namespace fs = std::filesystem;
    CollectionIndex index;
    index.collection.path = path;
    std::error_code error;
    if (!fs::exists(path, error)) return {CollectionStatus::Missing, {}, 0};
    if (!fs::is_regular_file(path, error)) return {CollectionStatus::Unreadable, {}, 0};
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return {CollectionStatus::Unreadable, {}, 0};
    if (size > MaxCollectionBytes) return {CollectionStatus::TooLarge, {}, 0};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {CollectionStatus::Unreadable, {}, 0};
    Indexer indexer(index);
    const bool text = ForEachLine(in, 0, [&](std::uint32_t offset, const std::string& line) {
        indexer.Take(offset, line);
        return true;
    });
    if (!text) return {CollectionStatus::NotText, {}, 0};
    if (in.bad()) return {CollectionStatus::Unreadable, {}, 0};
    indexer.Finish();
    if (index.collection.offsets.empty()) index.status = CollectionStatus::NoPuzzles;
    index.collection.offsets.shrink_to_fit();
    return index;
}

std::optional<std::string> ReadCollectionPuzzle(const PuzzleCollection& collection,
                                                std::size_t index) {
    if (index >= collection.Count()) return std::nullopt;
    std::ifstream in(collection.path, std::ios::binary);
    if (!in.seekg(collection.offsets[index])) return std::nullopt;
    std::optional<std::string> puzzle;
    std::string rows;
    ForEachLine(in, collection.offsets[index], [&](std::uint32_t, const std::string& line) {
        if (IsSkippedPuzzleLine(line)) return true;
        if (rows.empty()) {
            puzzle = ParsePuzzleLine(line);
            if (puzzle) return false;
        }
        const std::optional<std::string> row = ParsePuzzleRow(line);
        if (!row) return false;
        rows += *row;
        if (rows.size() < PuzzleCells) return true;
        puzzle = rows;
        return false;
    });
    return puzzle;
}

}  // namespace kz
