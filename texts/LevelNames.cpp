#include "texts/LevelNames.h"

#include <array>

#include "solve/RatingScore.h"
#include "texts/Catalogue.h"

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
    {1, 3, TrNoop("初級")},
    {4, 6, TrNoop("中級")},
    {7, 9, TrNoop("上級")},
    {LevelHardest, LevelHardest, TrNoop("超上級")},
}};

}  // namespace

std::string LevelName(int level) {
    for (const LevelGroup& group : LevelGroups) {
        if (level >= group.lowest && level <= group.highest) return Tr(group.name);
    }
    return "";
}

}  // namespace kz
