/*
 * Turns an explanation item into its title and two lines by switching on its reason code.
 * TrialExplanationLines words only the three no-place codes itself and passes the others to
 * TechniqueExplanationLines, which in turn leaves unknown codes to the subset and fish texts.
 * Units and cells are named by UnitText and CellText, so both explanations write them alike.
 */
#include "texts/ExplanationTexts.h"

#include "analysis/ReasonCodes.h"
#include "texts/Catalogue.h"
#include "texts/NumberList.h"
#include "texts/TechniqueTexts.h"
#include "texts/TextTemplate.h"

namespace kz {
namespace {

// The second line of a digit determined in two cells of one unit.
std::string PairText(const ExplanationItem& i) {
    // All four coordinates are offered to each template, which takes the ones it names: a column
    // pair has one x and two y, a row pair two x and one y. The list's backing array lives as long
    // as this variable, so it can be passed on below.
    const std::initializer_list<TemplateValue> cells = {
        {"x", Str(i.x)}, {"y", Str(i.y)}, {"x2", Str(i.x2)}, {"y2", Str(i.y2)}};
    switch (i.code) {
        case ReasonColumnTwice:
            return FillTemplate(Tr("列{x}, 行{y}と行{y2}"), cells);
        case ReasonRowTwice:
            return FillTemplate(Tr("列{x}と列{x2}, 行{y}"), cells);
        default:
            return FillTemplate(Tr("列{x},行{y} と 列{x2},行{y2}"), cells);
    }
}

}  // namespace

std::string UnitText(UnitKind unit, int number) {
    switch (unit) {
        case UnitKind::Column:
            return FillTemplate(Tr("列{n}"), {{"n", Str(number)}});
        case UnitKind::Row:
            return FillTemplate(Tr("行{n}"), {{"n", Str(number)}});
        case UnitKind::Box:
            return FillTemplate(Tr("ボックス {n}"), {{"n", Str(number)}});
    }
    return "";
}

std::string CellText(int x, int y) {
    return FillTemplate(Tr("列{x}, 行{y}"), {{"x", Str(x)}, {"y", Str(y)}});
}

ExplanationLines TechniqueExplanationLines(const ExplanationItem& i) {
    // Filled before the switch because six cases share it; the all-blocked, cell-twice and default
    // cases leave it unused.
    const std::string fixed = FillTemplate(Tr("確定数： {digit}"), {{"digit", Str(i.d1)}});
    switch (i.code) {
        case ReasonAllBlocked:
            return {Tr("◆全数ブロック"), CellText(i.x, i.y), ""};
        case ReasonCellTwice:
            return {
                Tr("◆２重確定マス"), CellText(i.x, i.y),
                FillTemplate(Tr("確定数： {d1} と {d2}"), {{"d1", Str(i.d1)}, {"d2", Str(i.d2)}})};
        case ReasonColumnTwice:
            return {Tr("◆２重確定列"), PairText(i), fixed};
        case ReasonRowTwice:
            return {Tr("◆２重確定行"), PairText(i), fixed};
        case ReasonBoxTwice:
            return {Tr("◆２重確定Box"), PairText(i), fixed};
        case ReasonColumnNoPlace:
            return {Tr("◆列内 部分確定"), UnitText(UnitKind::Column, i.x), fixed};
        case ReasonRowNoPlace:
            return {Tr("◆行内 部分確定"), UnitText(UnitKind::Row, i.y), fixed};
        case ReasonBoxNoPlace:
            return {Tr("◆Box内 部分確定"), UnitText(UnitKind::Box, i.box), fixed};
        // Subset and fish items arrive here, as their text comes from the finding and not from the
        // code.
        default:
            return TechniqueFindingLines(i.technique);
    }
}

ExplanationLines TrialExplanationLines(const ExplanationItem& i) {
    const std::string lacking = FillTemplate(Tr("不足数： {digit}"), {{"digit", Str(i.d1)}});
    switch (i.code) {
        case ReasonColumnNoPlace:
            return {Tr("◆列内 数字不足"), UnitText(UnitKind::Column, i.x), lacking};
        case ReasonRowNoPlace:
            return {Tr("◆行内 数字不足"), UnitText(UnitKind::Row, i.y), lacking};
        case ReasonBoxNoPlace:
            return {Tr("◆Box内 数字不足"), UnitText(UnitKind::Box, i.box), lacking};
        // Contradictions other than a missing place read the same in a trial as in a technique
        // explanation.
        default:
            return TechniqueExplanationLines(i);
    }
}

}  // namespace kz
