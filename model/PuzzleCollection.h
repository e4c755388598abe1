// A collection of puzzles in a text file: one puzzle per line, read line by
// line and by the line rule of the command-line companion (InputLines,
// ParsePuzzleLine), or nine rows per puzzle as .sdk files hold them; blank
// lines and '#' comments are skipped. Opening a collection
// reads the file once and keeps only where each puzzle starts, so that a large
// collection costs four bytes a puzzle; a puzzle is read again when it is
// shown.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kz {

// Files beyond this size are refused (about three million puzzle lines).
inline constexpr std::uintmax_t MaxCollectionBytes = 256u * 1024u * 1024u;

struct PuzzleCollection {
    std::string path;
    // Byte offset of the first line of each puzzle, in file order.
    std::vector<std::uint32_t> offsets;

    std::size_t Count() const { return offsets.size(); }
    friend bool operator==(const PuzzleCollection&, const PuzzleCollection&) = default;
};

enum class CollectionStatus {
    Read,        // at least one puzzle was found
    Missing,     // there is no such file
    Unreadable,  // the file exists but cannot be read (or is no regular file)
    TooLarge,    // more than MaxCollectionBytes
    NotText,     // holds a NUL byte
    NoPuzzles,   // text, but not one puzzle in it
};

struct CollectionIndex {
    CollectionStatus status = CollectionStatus::Read;
    PuzzleCollection collection;
    // Lines that were neither skipped nor part of a puzzle.
    std::size_t badLines = 0;
};

// Reads the file once and notes where each puzzle starts.
CollectionIndex IndexCollection(const std::string& path);

// The 81 cells ('.' for empty) of puzzle `index` (0-based); nothing when the
// file can no longer be read there or has changed since it was indexed.
std::optional<std::string> ReadCollectionPuzzle(const PuzzleCollection& collection,
                                                std::size_t index);

}  // namespace kz
