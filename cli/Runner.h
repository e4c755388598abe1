// The command-line front: argument parsing, reading puzzle lines and writing
// one JSON object per puzzle.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace kz::cli {

struct Streams {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    bool showProgress = false;  // count of puzzles done on err, for terminals
};

inline constexpr int ExitBadLine = 1;
inline constexpr int ExitUsage = 2;

// Exit status: 0 all lines processed, 1 (ExitBadLine) some line was not a
// puzzle (for generate: a pattern gave no question), 2 (ExitUsage) usage or
// file error.
int RunCli(const std::vector<std::string>& args, Streams io);

}  // namespace kz::cli
