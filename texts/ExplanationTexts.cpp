#include "texts/ExplanationTexts.h"

#include "analysis/ReasonCodes.h"
#include "texts/NumberList.h"
#include "texts/TechniqueTexts.h"

namespace kz {

std::string CellText(int x, int y) {
    return "列" + Str(x) + ", 行" + Str(y);
}

ExplanationLines TechniqueExplanationLines(const ExplanationItem& i) {
    const std::string fixed = "確定数： " + Str(i.d1);
    switch (i.code) {
        case ReasonAllBlocked:
            return {"◆全数ブロック", CellText(i.x, i.y), ""};
        case ReasonCellTwice:
            return {"◆２重確定マス", CellText(i.x, i.y), fixed + " と " + Str(i.d2)};
        case ReasonColumnTwice:
            return {"◆２重確定列", CellText(i.x, i.y) + "と行" + Str(i.y2), fixed};
        case ReasonRowTwice:
            return {"◆２重確定行", "列" + Str(i.x) + "と列" + Str(i.x2) + ", 行" + Str(i.y), fixed};
        case ReasonBoxTwice:
            return {
                "◆２重確定Box",
                "列" + Str(i.x) + ",行" + Str(i.y) + " と " + "列" + Str(i.x2) + ",行" + Str(i.y2),
                fixed};
        case ReasonColumnNoPlace:
            return {"◆列内 部分確定", "列" + Str(i.x), fixed};
        case ReasonRowNoPlace:
            return {"◆行内 部分確定", "行" + Str(i.y), fixed};
        case ReasonBoxNoPlace:
            return {"◆Box内 部分確定", "ボックス " + Str(i.box), fixed};
        default:
            return TechniqueFindingLines(i.technique);
    }
}

ExplanationLines TrialExplanationLines(const ExplanationItem& i) {
    const std::string lacking = "不足数： " + Str(i.d1);
    switch (i.code) {
        case ReasonColumnNoPlace:
            return {"◆列内 数字不足", "列" + Str(i.x), lacking};
        case ReasonRowNoPlace:
            return {"◆行内 数字不足", "行" + Str(i.y), lacking};
        case ReasonBoxNoPlace:
            return {"◆Box内 数字不足", "ボックス " + Str(i.box), lacking};
        default:
            return TechniqueExplanationLines(i);
    }
}

}  // namespace kz
