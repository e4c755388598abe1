#include "texts/TechniqueTexts.h"

#include <string>

#include "texts/NumberList.h"

namespace kz {
namespace {

const char* UnitName(UnitKind unit) {
    switch (unit) {
        case UnitKind::Row:
            return "行";
        case UnitKind::Column:
            return "列";
        case UnitKind::Box:
            return "Box";
    }
    return "";
}

const char* FishTitle(FishKind kind) {
    switch (kind) {
        case FishKind::SwordFish:
            return "◆SwordFish";
        case FishKind::JellyFish:
            return "◆JellyFish";
        case FishKind::FinnedSwordFish:
            return "◆Fin付SwordFish";
    }
    return "";
}

}  // namespace

ExplanationLines SubsetLines(const SubsetFinding& subset) {
    const std::string unit = UnitName(subset.unit);
    const std::string size = subset.size == 4 ? "４" : "３";
    return {"◆" + std::string(subset.hidden ? "裏" : "") + size + "国同盟：" + unit,
            unit + " " + std::to_string(subset.unitNumber),
            "同盟数： " + NumberList(subset.digits)};
}

ExplanationLines FishLines(const FishFinding& fish) {
    std::string lines = (fish.columns ? "連携列： " : "連携行： ") + NumberList(fish.lines);
    if (fish.kind == FishKind::FinnedSwordFish) {
        lines += ", <" + std::to_string(fish.finLine) + ">";
    }
    return {FishTitle(fish.kind), lines, "数字位置： " + NumberList(fish.cover)};
}

ExplanationLines TechniqueFindingLines(const TechniqueExplanation& found) {
    if (const auto* subset = std::get_if<SubsetFinding>(&found.finding)) {
        return SubsetLines(*subset);
    }
    if (const auto* fish = std::get_if<FishFinding>(&found.finding)) return FishLines(*fish);
    return {};
}

}  // namespace kz
