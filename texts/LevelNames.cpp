#include "texts/LevelNames.h"

#include <array>

#include "solve/RatingScore.h"

namespace kz {
namespace {

// Every level name with the levels it covers: the one table of names and
// their thresholds.
struct LevelGroup {
    int lowest;
    int highest;
    const char* name;
};

constexpr std::array<LevelGroup, 4> LevelGroups{{
    {1, 3, "初級"},
    {4, 6, "中級"},
    {7, 9, "上級"},
    {LevelHardest, LevelHardest, "超上級"},
}};

}  // namespace

std::string LevelName(int level) {
    for (const LevelGroup& group : LevelGroups) {
        if (level >= group.lowest && level <= group.highest) return group.name;
    }
    return "";
}

}  // namespace kz
