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

void Seed(Tables& t, std::uint64_t value) {
    const std::uint64_t mixed = Mix(value);
    std::seed_seq seq{static_cast<std::uint32_t>(mixed), static_cast<std::uint32_t>(mixed >> 32)};
    t.Random.seed(seq);
}

}  // namespace

int RandomBelow(Tables& t, int k) {
    if (k < 1) return 0;
    std::uniform_int_distribution<int> draw(0, k - 1);
    return draw(t.Random);
}

void ReseedRandom(Tables& t) {
    t.ReseedCount += 1;
    const std::uint64_t base =
        t.RandomSeedFixed ? t.RandomSeed
                          : static_cast<std::uint64_t>(
                                std::chrono::steady_clock::now().time_since_epoch().count());
    Seed(t, Mix(base) ^ t.ReseedCount);
}

void FixRandomSeed(Tables& t, std::uint64_t seed) {
    t.RandomSeed = seed;
    t.RandomSeedFixed = true;
    t.ReseedCount = 0;
    Seed(t, seed);
}

}  // namespace kz
