/*
 * Indexes a text file of puzzles by byte offset, and later reads a single puzzle back by seeking
 * to its offset. Both passes go through ForEachLine and the same line tests, so unchanged text is
 * sorted the same way each time. Indexing hands the lines to an Indexer, which needs Finish after
 * the last one; reading back stops as soon as a puzzle is complete or a line does not fit.
 */
#include "model/PuzzleCollection.h"

#include <filesystem>
#include <fstream>
#include <functional>

#include "model/InputLines.h"
#include "model/PuzzleText.h"

namespace kz {
namespace {

constexpr std::size_t RowsPerPuzzle = 9;

enum class LineWalk { Done, NotText, ReadFailed };

// Calls `line` with each line from where `in` stands, byte `start` of the
// file, until it returns false. Stops at a line holding a NUL byte (no text
// at all) and at a failed read.
LineWalk ForEachLine(std::istream& in, std::uint32_t start,
                     const std::function<bool(std::uint32_t, const InputLine&)>& line) {
    // Passing start keeps the offsets absolute; a byte-order mark is looked for only when it is 0,
    // and the first line's offset then lies behind the mark.
    InputLines lines(in, start);
    for (InputLine next; lines.Next(next);) {
        if (next.text.find('\0') != std::string::npos) return LineWalk::NotText;
        if (!line(static_cast<std::uint32_t>(next.offset), next)) return LineWalk::Done;
    }
    return lines.ReadError() != 0 ? LineWalk::ReadFailed : LineWalk::Done;
}

// What a line holds; a line too long to be a puzzle holds nothing but is not
// skipped.
bool IsSkipped(const InputLine& line) {
    return !line.tooLong && IsSkippedPuzzleLine(line.text);
}

std::optional<std::string> PuzzleOf(const InputLine& line) {
    return line.tooLong ? std::nullopt : ParsePuzzleLine(line.text);
}

std::optional<std::string> RowOf(const InputLine& line) {
    return line.tooLong ? std::nullopt : ParsePuzzleRow(line.text);
}

// Sorts lines into puzzles: a puzzle line, or nine consecutive rows; the rows
// of an unfinished nine count as bad lines.
class Indexer {
  public:
    explicit Indexer(CollectionIndex& index) : index_(index) {}

    void Take(std::uint32_t offset, const InputLine& line) {
        if (IsSkipped(line)) return;
        if (PuzzleOf(line)) {
            DropRows();
            index_.collection.offsets.push_back(offset);
        } else if (RowOf(line)) {
            if (rows_ == 0) rowsStart_ = offset;
            // Skipped lines return before this count, so blanks and comments between rows do not
            // break a run of nine.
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
    // Five rows followed by a full puzzle line add 5 to badLines, and the puzzle line is still
    // indexed.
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
    // The bound, 2^28 bytes, also keeps the offsets of a file this size within 32 bits.
    if (size > MaxCollectionBytes) return {CollectionStatus::TooLarge, {}, 0};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {CollectionStatus::Unreadable, {}, 0};
    Indexer indexer(index);
    const LineWalk walk = ForEachLine(in, 0, [&](std::uint32_t offset, const InputLine& line) {
        indexer.Take(offset, line);
        return true;
    });
    // A walk that broke off discards the offsets found so far, so no partial index is returned.
    if (walk == LineWalk::ReadFailed) return {CollectionStatus::Unreadable, {}, 0};
    if (walk == LineWalk::NotText) return {CollectionStatus::NotText, {}, 0};
    indexer.Finish();
    if (index.collection.offsets.empty()) index.status = CollectionStatus::NoPuzzles;
    index.collection.offsets.shrink_to_fit();
    return index;
}

std::optional<std::string> ReadCollectionPuzzle(const PuzzleCollection& collection,
                                                std::size_t index) {
    if (index >= collection.Count()) return std::nullopt;
    std::ifstream in(collection.path, std::ios::binary);
    // A failed open ends here too, because seeking on a failed stream leaves it failed.
    if (!in.seekg(collection.offsets[index])) return std::nullopt;
    std::optional<std::string> puzzle;
    std::string rows;
    ForEachLine(in, collection.offsets[index], [&](std::uint32_t, const InputLine& line) {
        if (IsSkipped(line)) return true;
        // A full puzzle line counts only before the first row; after that it fails RowOf and ends
        // the walk with puzzle still empty.
        if (rows.empty()) {
            puzzle = PuzzleOf(line);
            if (puzzle) return false;
        }
        const std::optional<std::string> row = RowOf(line);
        if (!row) return false;
        rows += *row;
        // Each row adds nine cells: eight rows give 72 and the walk goes on, the ninth gives 81.
        if (rows.size() < PuzzleCells) return true;
        puzzle = rows;
        return false;
    });
    return puzzle;
}

}  // namespace kz
