#include "texts/WalkthroughTexts.h"

#include <array>

#include "texts/ExplanationTexts.h"
#include "texts/NumberList.h"
#include "texts/TextTemplate.h"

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

std::string EndSolutionsLine(int solutions) {
    if (solutions == 0) return "この局面には解がありません。";
    if (solutions == 1) return "この局面の解はひとつに決まります。";
    return "この局面には解が 2 つ以上あります。";
}

std::string EndAdvice(int solutions) {
    if (solutions == 1) {
        return "ここから先は、候補の少ないマスの数字を一つ仮に置き、矛盾が出るかを自分で確かめて"
               "みましょう。行き詰まったら、下の解を読んでください。";
    }
    return "ここから先は、候補の少ないマスの数字を一つ仮に置き、矛盾が出るかを自分で確かめて"
           "みましょう。";
}

std::string SolutionCaption() {
    return "解";
}

std::string TrialTitle(int number, int x, int y, int digit, int rank) {
    return FillTemplate("手順 {number}　仮置き：{cell} に {digit} (ランク {rank})",
                        {{"number", Str(number)},
                         {"cell", CellText(x, y)},
                         {"digit", Str(digit)},
                         {"rank", Str(rank)}});
}

std::string ContinuedTitle(const std::string& title) {
    return FillTemplate("{title}（続き）", {{"title", title}});
}

std::string SeeTrialLine() {
    return "この手順の下にある仮置きの図で、矛盾が出るまでを説明します。";
}

LegendTexts WalkthroughLegend() {
    return {"凡例",
            "マスの中の色つきの棒は、その候補を消した手筋をランクの色で示します。",
            "赤い点：この手順で置く数字（確定手）",
            "灰色のマス：設問の数字",
            "候補の数字 d は、マスの中のいつも同じ場所に小さく書かれます（左の図）。",
            "黄色のマス：仮に置いたマス",
            "水色のマス：仮置きから 1 回目に確定したマス",
            "ピンクのマス：2 回目に確定したマス（ランク 7）",
            "赤い枠：矛盾の出たマスや、理由の文が指すマス",
            "薄い黄色の列・行：Fish の連携列と数字位置、矛盾の出た列・行・ボックス"};
}

}  // namespace kz
