/*
 * Supplies the walkthrough's headings, sentences and labels, each made from a translatable
 * template when asked for. Larger texts are put together from smaller ones: StepTitle contains
 * RankTitle, MoveSentence contains ReasonText, and the block and trial headings name their cell
 * through CellText. Nothing is stored between calls, so the result depends only on the arguments
 * and the current language.
 */
#include "texts/WalkthroughTexts.h"

#include <array>

#include "texts/Catalogue.h"
#include "texts/ExplanationTexts.h"
#include "texts/NumberList.h"
#include "texts/TextTemplate.h"

namespace kz {
namespace {

// The technique guide's headings, by rank; rank 8 has no technique.
constexpr std::array<const char*, 9> RankNames{"",
                                               TrNoop("基本ルール"),
                                               TrNoop("ボックス-ライン"),
                                               TrNoop("３国同盟"),
                                               TrNoop("裏３国同盟"),
                                               TrNoop("Fish と４国同盟"),
                                               TrNoop("深い仮置き"),
                                               TrNoop("深い仮置き"),
                                               ""};

// The index numbers the box, column or row; for a cell it is ignored, because the move's sentence
// already names the cell.
std::string ReasonText(SingleFound unit, int index) {
    switch (unit) {
        case SingleFound::Box:
            return FillTemplate(Tr("ボックス {n} で唯一の場所"), {{"n", Str(index)}});
        case SingleFound::Column:
            return FillTemplate(Tr("列{n} で唯一の場所"), {{"n", Str(index)}});
        case SingleFound::Row:
            return FillTemplate(Tr("行{n} で唯一の場所"), {{"n", Str(index)}});
        case SingleFound::Cell:
            return Tr("マスに残る唯一の数字");
    }
    return "";
}

}  // namespace

std::string WalkthroughTitle() {
    return Tr("カズマド 解説");
}

std::string RankTitle(int rank) {
    // Keeps the rank inside the table, whose unused entry 0 lets the rank serve directly as index.
    if (rank < 1 || rank > 8) return "";
    const std::string name = RankNames[static_cast<std::size_t>(rank)];
    // Rank 8 has an empty name and gets the heading without a colon: "ランク 8".
    if (name.empty()) return FillTemplate(Tr("ランク {rank}"), {{"rank", Str(rank)}});
    // The table holds source texts, so the name is translated here, apart from the template around
    // it. Ranks 6 and 7 share a name and differ by the number alone.
    return FillTemplate(Tr("ランク {rank}: {name}"), {{"rank", Str(rank)}, {"name", Tr(name)}});
}

std::string MoveSentence(int x, int y, int digit, SingleFound unit, int index) {
    return FillTemplate(
        Tr("列{x} 行{y} に {digit}：{reason}"),
        {{"x", Str(x)}, {"y", Str(y)}, {"digit", Str(digit)}, {"reason", ReasonText(unit, index)}});
}

std::string BlockHeading(int x, int y, int digit, int rank) {
    return FillTemplate(Tr("{cell} の {digit} (ランク {rank})"),
                        {{"cell", CellText(x, y)}, {"digit", Str(digit)}, {"rank", Str(rank)}});
}

std::string RatingLine(const std::string& levelName, int level, int minutes,
                       const std::string& code) {
    return FillTemplate(
        Tr("難易度 ： {name} ({level})  見積時間 ： {minutes}分  判定コード ： {code}"),
        {{"name", levelName}, {"level", Str(level)}, {"minutes", Str(minutes)}, {"code", code}});
}

std::string StepTitle(int number, int rank) {
    // A rank outside 1..8 gives an empty RankTitle, which leaves the heading ending after the wide
    // space.
    return FillTemplate(Tr("手順 {number}　{rank}"),
                        {{"number", Str(number)}, {"rank", RankTitle(rank)}});
}

std::string StepCountLine(int steps) {
    return FillTemplate(Tr("手順数 ： {steps}"), {{"steps", Str(steps)}});
}

std::string EndLine(bool solved) {
    return solved ? Tr("完成") : Tr("ここで手が止まりました");
}

std::string EndSolutionsLine(int solutions) {
    if (solutions == 0) return Tr("この局面には解がありません。");
    if (solutions == 1) return Tr("この局面の解はひとつに決まります。");
    // Every count but 0 and 1 ends here; as the count stops at 2, the text says "two or more" and
    // not a number.
    return Tr("この局面には解が 2 つ以上あります。");
}

std::string EndAdvice(int solutions) {
    // Only this advice refers the reader to the solution below, so a page that shows it has to
    // print that solution beneath. With no solution or several, there is no single one to point
    // to.
    if (solutions == 1) {
        return Tr(
            "ここから先は、候補の少ないマスの数字を一つ仮に置き、矛盾が出るかを自分で確かめて"
            "みましょう。行き詰まったら、下の解を読んでください。");
    }
    return Tr(
        "ここから先は、候補の少ないマスの数字を一つ仮に置き、矛盾が出るかを自分で確かめて"
        "みましょう。");
}

std::string SolutionCaption() {
    return Tr("解");
}

std::string TrialTitle(int number, int x, int y, int digit, int rank) {
    // The cell is inserted as a finished text, so its own wording follows CellText's translation.
    return FillTemplate(Tr("手順 {number}　仮置き：{cell} に {digit} (ランク {rank})"),
                        {{"number", Str(number)},
                         {"cell", CellText(x, y)},
                         {"digit", Str(digit)},
                         {"rank", Str(rank)}});
}

std::string ContinuedTitle(const std::string& title) {
    // The title comes in already translated and is inserted as it stands.
    return FillTemplate(Tr("{title}（続き）"), {{"title", title}});
}

std::string SeeTrialLine() {
    return Tr("この手順の下にある仮置きの図で、矛盾が出るまでを説明します。");
}

LegendTexts WalkthroughLegend() {
    // The texts are assigned by position, so their order must match the fields of LegendTexts; as
    // all are strings, a swapped pair would still compile and label the wrong mark.
    return {Tr("凡例"),
            Tr("マスの中の色つきの棒は、その候補を消した手筋をランクの色で示します。"),
            Tr("赤い点：この手順で置く数字（確定手）"),
            Tr("灰色のマス：設問の数字"),
            Tr("候補の数字 d は、マスの中のいつも同じ場所に小さく書かれます（左の図）。"),
            Tr("黄色のマス：仮に置いたマス"),
            Tr("水色のマス：仮置きから 1 回目に確定したマス"),
            Tr("ピンクのマス：2 回目に確定したマス（ランク 7）"),
            Tr("赤い枠：矛盾の出たマスや、理由の文が指すマス"),
            Tr("薄い黄色の列・行：Fish の連携列と数字位置、矛盾の出た列・行・ボックス")};
}

}  // namespace kz
