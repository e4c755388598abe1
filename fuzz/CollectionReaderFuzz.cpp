// Any bytes as the content of a collection file: every indexed puzzle starts
// at a line of the file, reads back as the puzzle the text holds there, and
// every puzzle line of the file is indexed; a line too long to keep is no
// puzzle.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "model/InputLines.h"
#include "model/PuzzleCollection.h"
#include "model/PuzzleText.h"

namespace {

using Puzzle = std::optional<std::string>;

constexpr std::size_t PuzzleCells = kz::PuzzleCells;
constexpr std::size_t RowsPerPuzzle = 9;

using kz::fuzz::Check;

// The input as a file under the temporary folder, removed when the run ends.
class InputFile {
  public:
    explicit InputFile(std::string_view bytes)
        : path_((std::filesystem::temp_directory_path() / "kz-collection-XXXXXX").string()) {
        const int fd = ::mkstemp(path_.data());
        Check(fd >= 0);
        while (!bytes.empty()) {
            const ssize_t written = ::write(fd, bytes.data(), bytes.size());
            Check(written > 0);
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
        ::close(fd);
    }
    ~InputFile() { ::unlink(path_.c_str()); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    const std::string& Path() const { return path_; }

  private:
    std::string path_;
};

struct Line {
    std::uint32_t offset;
    std::string_view text;
};

// The lines of the file, whole, each ended by CR, LF or CR LF; a byte-order
// mark at the start is no part of the first line.
std::vector<Line> LinesOf(std::string_view bytes) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::vector<Line> lines;
    std::size_t start = bytes.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    for (std::size_t i = start; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n') continue;
        lines.push_back({static_cast<std::uint32_t>(start), bytes.substr(start, i - start)});
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) {
        lines.push_back({static_cast<std::uint32_t>(start), bytes.substr(start)});
    }
    return lines;
}

bool TooLong(const Line& line) {
    return line.text.size() > kz::MaxPuzzleLineBytes;
}

// A NUL byte within the part of a line the reader keeps makes the file no text.
bool HoldsNul(const std::vector<Line>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const Line& line) {
        return line.text.substr(0, kz::MaxPuzzleLineBytes).find('\0') != std::string_view::npos;
    });
}

bool IsSkipped(const Line& line) {
    return !TooLong(line) && kz::IsSkippedPuzzleLine(line.text);
}

Puzzle PuzzleOf(const Line& line) {
    return TooLong(line) ? std::nullopt : kz::ParsePuzzleLine(line.text);
}

Puzzle RowOf(const Line& line) {
    return TooLong(line) ? std::nullopt : kz::ParsePuzzleRow(line.text);
}

// The line starting at `offset`, if one does.
std::optional<std::size_t> LineAt(const std::vector<Line>& lines, std::uint32_t offset) {
    const auto it =
        std::lower_bound(lines.begin(), lines.end(), offset,
                         [](const Line& line, std::uint32_t o) { return line.offset < o; });
    if (it == lines.end() || it->offset != offset) return std::nullopt;
    return static_cast<std::size_t>(it - lines.begin());
}

// The puzzle the text holds from line `first`: a puzzle line, or nine rows
// with only skipped lines between them.
Puzzle HeldFrom(const std::vector<Line>& lines, std::size_t first) {
    if (Puzzle puzzle = PuzzleOf(lines[first])) return puzzle;
    std::string rows;
    for (std::size_t i = first; i < lines.size() && rows.size() < PuzzleCells; ++i) {
        if (IsSkipped(lines[i])) continue;
        const Puzzle row = RowOf(lines[i]);
        if (!row) return std::nullopt;
        rows += *row;
    }
    if (rows.size() < PuzzleCells) return std::nullopt;
    return rows;
}

bool IsCells(const std::string& cells) {
    return cells.size() == PuzzleCells && std::all_of(cells.begin(), cells.end(), [](char c) {
               return c == '.' || (c >= '1' && c <= '9');
           });
}

void CheckIndexedPuzzles(const kz::PuzzleCollection& collection, const std::vector<Line>& lines) {
    const std::vector<std::uint32_t>& offsets = collection.offsets;
    Check(std::adjacent_find(offsets.begin(), offsets.end(), std::greater_equal<>()) ==
          offsets.end());
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const std::optional<std::size_t> first = LineAt(lines, offsets[i]);
        Check(first && !IsSkipped(lines[*first]));
        const Puzzle puzzle = kz::ReadCollectionPuzzle(collection, i);
        Check(puzzle && IsCells(*puzzle) && puzzle == HeldFrom(lines, *first));
    }
    Check(!kz::ReadCollectionPuzzle(collection, offsets.size()));
}

// Every puzzle line is indexed, and every other line that is not skipped is a
// row of a nine-row puzzle or a bad line.
void CheckEveryLineAccountedFor(const kz::CollectionIndex& index, const std::vector<Line>& lines) {
    const std::vector<std::uint32_t>& offsets = index.collection.offsets;
    std::size_t taken = 0, puzzleLines = 0;
    for (const Line& line : lines) {
        if (IsSkipped(line)) continue;
        ++taken;
        if (!PuzzleOf(line)) continue;
        ++puzzleLines;
        Check(std::binary_search(offsets.begin(), offsets.end(), line.offset));
    }
    const std::size_t rowPuzzles = offsets.size() - puzzleLines;
    Check(taken == puzzleLines + RowsPerPuzzle * rowPuzzles + index.badLines);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const InputFile file(bytes);
    const kz::CollectionIndex index = kz::IndexCollection(file.Path());
    const std::vector<std::uint32_t>& offsets = index.collection.offsets;
    const std::vector<Line> lines = LinesOf(bytes);
    if (HoldsNul(lines)) {
        Check(index.status == kz::CollectionStatus::NotText && offsets.empty());
        return 0;
    }
    Check(index.status ==
          (offsets.empty() ? kz::CollectionStatus::NoPuzzles : kz::CollectionStatus::Read));
    CheckIndexedPuzzles(index.collection, lines);
    CheckEveryLineAccountedFor(index, lines);
    return 0;
}
