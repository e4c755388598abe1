/*
 * Words the subset and fish findings as a title and two lines. TechniqueFindingLines looks at
 * which finding is held and hands it to SubsetLines or FishLines; these choose a title by kind and
 * list the numbers out of the finding's masks.
 */
#include "texts/TechniqueTexts.h"

#include <string>

#include "texts/Catalogue.h"
#include "texts/NumberList.h"
#include "texts/TextTemplate.h"

namespace kz {
namespace {

// The bare unit for a subset's title; its number follows on the second line through NumberedUnit.
std::string UnitName(UnitKind unit) {
    switch (unit) {
        case UnitKind::Row:
            return Tr("行");
        case UnitKind::Column:
            return Tr("列");
        case UnitKind::Box:
            return Tr("Box");
    }
    return "";
}

// The unit with its number, as a subset's second line names it: "列 4".
std::string NumberedUnit(UnitKind unit, int number) {
    switch (unit) {
        case UnitKind::Row:
            return FillTemplate(Tr("行 {n}"), {{"n", Str(number)}});
        case UnitKind::Column:
            return FillTemplate(Tr("列 {n}"), {{"n", Str(number)}});
        case UnitKind::Box:
            return FillTemplate(Tr("Box {n}"), {{"n", Str(number)}});
    }
    return "";
}

std::string SubsetTitle(const SubsetFinding& subset) {
    // Only size 4 is told apart, so any other size is titled as a triple.
    const bool quad = subset.size == 4;
    const std::string pattern = subset.hidden
                                    ? (quad ? Tr("◆裏４国同盟：{unit}") : Tr("◆裏３国同盟：{unit}"))
                                    : (quad ? Tr("◆４国同盟：{unit}") : Tr("◆３国同盟：{unit}"));
    return FillTemplate(pattern, {{"unit", UnitName(subset.unit)}});
}

std::string FishTitle(FishKind kind) {
    switch (kind) {
        case FishKind::SwordFish:
            return Tr("◆SwordFish");
        case FishKind::JellyFish:
            return Tr("◆JellyFish");
        case FishKind::FinnedSwordFish:
            return Tr("◆Fin付SwordFish");
    }
    return "";
}

}  // namespace

ExplanationLines SubsetLines(const SubsetFinding& subset) {
    return {SubsetTitle(subset), NumberedUnit(subset.unit, subset.unitNumber),
            FillTemplate(Tr("同盟数： {digits}"), {{"digits", NumberList(subset.digits)}})};
}

ExplanationLines FishLines(const FishFinding& fish) {
    std::string lines = NumberList(fish.lines);
    if (fish.kind == FishKind::FinnedSwordFish) {
        lines += ", <" + std::to_string(fish.finLine) + ">";
    }
    // The second line names the base direction, columns or rows; the third gives the cover
    // positions as plain numbers, which count along the other direction.
    return {FishTitle(fish.kind),
            FillTemplate(fish.columns ? Tr("連携列： {lines}") : Tr("連携行： {lines}"),
                         {{"lines", lines}}),
            FillTemplate(Tr("数字位置： {lines}"), {{"lines", NumberList(fish.cover)}})};
}

ExplanationLines TechniqueFindingLines(const TechniqueExplanation& found) {
    if (const auto* subset = std::get_if<SubsetFinding>(&found.finding)) {
        return SubsetLines(*subset);
    }
    if (const auto* fish = std::get_if<FishFinding>(&found.finding)) return FishLines(*fish);
    // Neither finding is held, so all three texts stay empty.
    return {};
}

}  // namespace kz
