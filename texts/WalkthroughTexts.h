// The texts of the solving walkthrough, in the current language: each step's rank title, each
// move in words and the labels of a puzzle's heading.
#pragma once

#include <string>

#include "analysis/Singles.h"

namespace kz {

// The document's title: "カズマド 解説".
std::string WalkthroughTitle();

// The technique guide's heading of a rank 1..8, e.g. "ランク 3: ３国同盟", "ランク 8".
std::string RankTitle(int rank);

// A move and why it is forced: the unit where it is the only open place for
// its digit, or its cell's only open digit, e.g. "列3 行6 に 3：ボックス 4 で唯一の場所";
// `index` is the box, column or row number, unused for a cell.
std::string MoveSentence(int x, int y, int digit, SingleFound unit, int index);

// A block named by its cell, digit and rank: "列3, 行6 の 5 (ランク 4)".
std::string BlockHeading(int x, int y, int digit, int rank);

// The heading's rating line: "難易度 ： 上級 (8)  見積時間 ： 25分  判定コード ： D8R6N12S30".
std::string RatingLine(const std::string& levelName, int level, int minutes,
                       const std::string& code);

// A step's heading with its rank's title: "手順 12　ランク 3: ３国同盟".
std::string StepTitle(int number, int rank);

// "手順数 ： 40".
std::string StepCountLine(int steps);

// The line under the last step: "完成" when the board is full, else
// "ここで手が止まりました".
std::string EndLine(bool solved);

// Where the techniques run out: how many solutions the position has (counted
// to 2) and what the reader can do next.
std::string EndSolutionsLine(int solutions);
std::string EndAdvice(int solutions);

// The caption of the solution's board.
std::string SolutionCaption();

// The heading of a step's trial: "手順 12　仮置き：列3, 行2 に 9 (ランク 6)".
std::string TrialTitle(int number, int x, int y, int digit, int rank);

// A step's or trial's heading again on the part that continues it on the
// next page: "手順 12　ランク 3: ３国同盟（続き）".
std::string ContinuedTitle(const std::string& title);

// What a step says of a block its trial's own picture explains.
std::string SeeTrialLine();

// The legend's heading and its lines; the rank colours are named by RankTitle.
struct LegendTexts {
    std::string title;
    std::string rankColours;
    std::string moveDot;
    std::string givenCell;
    std::string candidatePlaces;
    std::string triedCell;
    std::string firstPass;
    std::string secondPass;
    std::string markedCells;
    std::string shadedLines;
};

LegendTexts WalkthroughLegend();

}  // namespace kz
