/*
 * Runs the two loop searches and the BB plot as window commands. Each search click passes its
 * limits from the tables to RunChainSearch, which hands the search a callback to call on a found
 * loop and then acts on how the search ended. The callback's answer goes back to the search, so
 * the user's reply decides what it does next.
 */
#include "app/ChainCommands.h"

#include "app/BoardWindow.h"
#include "app/WindowMessages.h"
#include "chains/BBPlot.h"
#include "chains/ChainSearch.h"

namespace kz {
namespace {

std::string KindText(ChainMode mode, LoopKind kind) {
    // The X-cycle indents its kind texts by two blanks; the Nice loop does not.
    const std::string indent = mode == ChainMode::Xcycle ? "  " : "";
    switch (kind) {
        case LoopKind::Continuous:
            return indent + "連続ループ";
        case LoopKind::DiscontinuousStrong:
            return indent + "不連続ループ(強)";
        case LoopKind::DiscontinuousWeak:
            return indent + "不連続ループ(弱)";
        case LoopKind::DiscontinuousStrongWeak:
            return indent + "不連続ループ(強弱)";
        // A kind without a text of its own still gives its indent, so the message keeps its line.
        default:
            return indent;
    }
}

void RunChainSearch(Workbench& w, ChainMode mode, const ChainOptions& options) {
    const auto ask = [&w, mode](const LoopFound& loop) {
        // Frame and board are redrawn before the question, so the user answers with the current
        // tables on screen.
        ApplyPanelSize(w);
        RedrawBoard(w);
        return AskQuestion(w.host, LoopFoundText(mode, loop.kind, loop.links));
    };
    const ChainSearchEnd end = ChainSearch(w.t, mode, options, ask);
    // The two end flags are tested separately: the closing message and the redraw can each come
    // without the other.
    if (end.ranToEnd) TellAt(w.host, {15, MessageRow}, SearchEndText(mode));
    if (end.blocksRestored) RedrawBoard(w);
}

}  // namespace

std::string LoopFoundText(ChainMode mode, LoopKind kind, int links) {
    const std::string name = mode == ChainMode::Xcycle ? "Xcycle" : "NiceLoop";
    return name + "が検出されました\r" + KindText(mode, kind) + "\r" + "  リンク数：" +
           std::to_string(links) + "\r" + "\r" + "検出を継続しますか？";
}

std::string SearchEndText(ChainMode mode) {
    return mode == ChainMode::Xcycle ? "    Xcycleは\r検出されませんでした\r"
                                     : "    NiceLoopは\r検出されませんでした\r";
}

void Xcycle0Click(Workbench& w) {
    const Tables& t = w.t;
    RunChainSearch(w, ChainMode::Xcycle,
                   {t.XcycleMaxLinks, t.XcycleHideRedundant != 0, t.XcycleGrouping != 0});
}

void NiceLoopMClick(Workbench& w) {
    const Tables& t = w.t;
    // The Nice loop takes no grouping setting from the tables; its third option is fixed at false.
    RunChainSearch(w, ChainMode::NiceLoop,
                   {t.NiceLoopMaxLinks, t.NiceLoopHideRedundant != 0, false});
}

void BBplotClick(Workbench& w) {
    BBPlot(w.t);
    ApplyPanelSize(w);
    RedrawBoard(w);
}

}  // namespace kz
