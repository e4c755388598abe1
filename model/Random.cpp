#include "model/Random.h"

#include <chrono>

namespace kz {
namespace {

// splitmix64 finaliser: spreads neighbouring inputs over the whole seed range.
std::uint64_t Mix(std::uint64_t v) {
    v += 0x9E3779B97F4A7C15ull;
    v = (v ^ (v >> 30)) * 0xBF58476D1CE4E5B9ull;
    v = (v ^ (v >> 27)) * 0x94D049BB133111EBull;
    return v ^ (v >> 31);
}

void Seed(RandomSource& random, std::uint64_t value) {
    const std::uint64_t mixed = Mix(value);
    std::seed_seq seq{static_cast<std::uint32_t>(mixed), static_cast<std::uint32_t>(mixed >> 32)};
    random.Engine.seed(seq);
}

std::uint64_t Draw32(RandomSource& random) {
    return static_cast<std::uint32_t>(random.Engine());
}

}  // namespace

// Lemire's multiply-and-shift reduction of a 32-bit draw onto 0..k-1, drawing
// again while the low half falls into the biased remainder. The generator, its
// seeding and this reduction are all fixed by our code, so a seed gives the
// same numbers with every standard library (they match libstdc++'s
// std::uniform_int_distribution on std::mt19937).
int RandomBelow(RandomSource& random, int k) {
    if (k < 1) return 0;
    const auto range = static_cast<std::uint32_t>(k);
    std::uint64_t product = Draw32(random) * range;
    auto low = static_cast<std::uint32_t>(product);
    if (low < range) {
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            product = Draw32(random) * range;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(product >> 32);
}

void ReseedRandom(RandomSource& random) {
    random.ReseedCount += 1;
    const std::uint64_t base =
        random.SeedFixed ? random.Seed
                         : static_cast<std::uint64_t>(
                               std::chrono::steady_clock::now().time_since_epoch().count());
    Seed(random, Mix(base) ^ random.ReseedCount);
}

void FixRandomSeed(RandomSource& random, std::uint64_t seed) {
    random.Seed = seed;
    random.SeedFixed = true;
    random.ReseedCount = 0;
    Seed(random, seed);
}

}  // namespace kz
