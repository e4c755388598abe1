#include <cstdint>
#include <optional>
#include <string>

#include "cli/Commands.h"
#include "model/BoardText.h"
#include "model/Random.h"
#include "solve/Shuffle.h"

namespace kz::cli {
namespace {

// Spreads the line numbers over the seed range, so that neighbouring lines
// start far apart.
constexpr std::uint64_t LineSeedStep = 0x9E3779B97F4A7C15ull;

std::optional<std::uint64_t> Seed(const CommandOptions& options) {
    return options.Number("--seed");
}

std::string CheckShuffle(const CommandOptions& options) {
    if (options.Value("--seed") && !Seed(options)) return "--seed needs a whole number from 0";
    return "";
}

void RunShuffle(Tables& t, const CommandOptions& options, Json& out) {
    // Each line draws from its own seed, so that a line's output does not depend
    // on the lines before it.
    RandomSource random;
    if (const auto seed = Seed(options)) {
        FixRandomSeed(random, *seed + out["line"].get<std::uint64_t>() * LineSeedStep);
    }
    ShuffleBoard(t, random);
    out["shuffled"] = BoardString(t);
}

}  // namespace

Command ShuffleCommand() {
    return {"shuffle",
            "an equivalent puzzle: bands, lines and digits permuted, transposed one time in two",
            {},
            RunShuffle,
            {{"--seed", "S"}},
            CheckShuffle};
}

}  // namespace kz::cli
