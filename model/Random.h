// Random numbers for the generators, placements and shuffles.
#pragma once

#include <cstdint>

#include "model/Tables.h"

namespace kz {

// A uniform integer 0..k-1; 0 when k < 1.
int RandomBelow(Tables& t, int k);

// Reseeds the generator: from the clock, or from the fixed seed when one is set.
// Successive reseeds never repeat a sequence, even within one clock tick.
void ReseedRandom(Tables& t);

// Makes every later draw reproducible: the generator starts from `seed` now and
// each ReseedRandom derives its next seed from it instead of from the clock.
void FixRandomSeed(Tables& t, std::uint64_t seed);

}  // namespace kz
