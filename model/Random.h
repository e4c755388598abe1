// Random numbers for the generators, placements and shuffles: a seeded source
// the engines are handed, so that a fixed seed reproduces a run.
#pragma once

#include <cstdint>
#include <random>

namespace kz {

// The generator and how it is reseeded: from the clock, or from a fixed seed.
struct RandomSource {
    std::mt19937 Engine{};
    std::uint64_t Seed = 0;
    bool SeedFixed = false;
    std::uint64_t ReseedCount = 0;
};

// A uniform integer 0..k-1; 0 when k < 1. Every k >= 1 takes at least one draw
// of the generator.
int RandomBelow(RandomSource& random, int k);

// Reseeds the generator: from the clock, or from the fixed seed when one is set.
// Successive reseeds never repeat a sequence, even within one clock tick.
void ReseedRandom(RandomSource& random);

// Makes every later draw reproducible: the generator starts from `seed` now and
// each ReseedRandom derives its next seed from it instead of from the clock.
void FixRandomSeed(RandomSource& random, std::uint64_t seed);

}  // namespace kz
