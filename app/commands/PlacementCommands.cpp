/*
 * Runs the pattern makers on the workbench's tables and random source, with a callback that shows
 * the pattern and asks about another. The four commands differ only in the function or mirror kind
 * they choose.
 */
#include "app/commands/PlacementCommands.h"

#include "app/commands/NewBoardSession.h"
#include "app/window/BoardRender.h"
#include "app/window/EngineOptions.h"
#include "app/window/WindowMessages.h"
#include "solve/Patterns.h"
#include "texts/Catalogue.h"
#include "texts/TextTemplate.h"

namespace kz {
namespace {

// Shows each pattern and asks whether to draw another.
PatternShown AskForAnother(Workbench& w) {
    // The session starts over before the redraw, so that no old file name or moves are drawn, and
    // the redraw precedes the question, so that the user sees the pattern being asked about. The
    // lambda holds w by reference and must not outlive it.
    return [&w](int cells) {
        StartPatternSession(w.t);
        RedrawBoard(w);
        return AskQuestion(w.host, PatternQuestionText(cells));
    };
}

}  // namespace

std::string PatternQuestionText(int cells) {
    return FillTemplate(Tr("{cells}マスの配置です\r\n生成を続けますか？"),
                        {{"cells", std::to_string(cells)}});
}

void QHaichiClick(Workbench& w) {
    PlaceRotational90(w.t, w.random, PatternOptionsOf(w.t), AskForAnother(w));
}

void QHaichi18Click(Workbench& w) {
    PlaceRotational180(w.t, w.random, PatternOptionsOf(w.t), AskForAnother(w));
}

void HaitiL4Click(Workbench& w) {
    PlaceMirrored(w.t, w.random, MirrorKind::L4, PatternOptionsOf(w.t), AskForAnother(w));
}

void HaitiL2Click(Workbench& w) {
    PlaceMirrored(w.t, w.random, MirrorKind::L2, PatternOptionsOf(w.t), AskForAnother(w));
}

}  // namespace kz
