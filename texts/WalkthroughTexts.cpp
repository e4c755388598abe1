#include "texts/WalkthroughTexts.h"

#include <array>

#include "texts/ExplanationTexts.h"
#include "texts/NumberList.h"

namespace kz {
namespace {

// The technique guide's headings, by rank; rank 8 has no technique.
constexpr std::array<const char*, 9> RankNames{"",           "基本ルール", "ボックス-ライン",
                                               "３国同盟",   "裏３国同盟", "Fish と４国同盟",
                                               "深い仮置き", "深い仮置き", ""};

std::string ReasonText(SingleFound unit, int index) {
    switch (unit) {
        case SingleFound::Box:
            return "ボックス " + Str(index) + " で唯一の場所";
        case SingleFound::Column:
            return "列" + Str(index) + " で唯一の場所";
        case SingleFound::Row:
            return "行" + Str(index) + " で唯一の場所";
        case SingleFound::Cell:
            return "マスに残る唯一の数字";
    }
    return "";
}

}  // namespace

std::string WalkthroughTitle() {
    return "カズマド 解説";
}

std::string RankTitle(int rank) {
    if (rank < 1 || rank > 8) return "";
    const std::string name = RankNames[static_cast<std::size_t>(rank)];
    return "ランク " + Str(rank) + (name.empty() ? "" : ": " + name);
}

std::string MoveSentence(int x, int y, int digit, SingleFound unit, int index) {
    return "列" + Str(x) + " 行" + Str(y) + " に " + Str(digit) + "：" + ReasonText(unit, index);
}

std::string BlockHeading(int x, int y, int digit, int rank) {
    return CellText(x, y) + " の " + Str(digit) + " (ランク " + Str(rank) + ")";
}

std::string RatingLine(const std::string& levelName, int level, int minutes,
                       const std::string& code) {
    return "難易度 ： " + levelName + " (" + Str(level) + ")  見積時間 ： " + Str(minutes) +
           "分  判定コード ： " + code;
}

std::string StepTitle(int number, int rank) {
    return "手順 " + Str(number) + "　" + RankTitle(rank);
}

std::string StepCountLine(int steps) {
    return "手順数 ： " + Str(steps);
}

std::string EndLine(bool solved) {
    return solved ? "完成" : "ここで手が止まりました";
}

}  // namespace kz
