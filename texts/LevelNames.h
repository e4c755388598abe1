// The names of the difficulty levels 1..10 that a rating gives.
#pragma once

#include <string>

namespace kz {

// "初級" (levels 1-3), "中級" (4-6), "上級" (7-9), "超上級" (10) in the current
// language; empty otherwise.
std::string LevelName(int level);

}  // namespace kz
