// The fuzz targets' property check: a property that does not hold stops the
// run at once, so that the fuzzer keeps the input as a crash.
#pragma once

namespace kz::fuzz {

inline void Check(bool holds) {
    if (!holds) __builtin_trap();
}

}  // namespace kz::fuzz
