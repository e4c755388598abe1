#include "app/links/ChainCommands.h"

#include "app/window/BoardRender.h"
#include "app/window/PanelSize.h"
#include "app/window/StoppableRun.h"
#include "app/window/WindowMessages.h"
#include "chains/BBPlot.h"
#include "chains/ChainSearch.h"
#include "texts/Catalogue.h"
#include "texts/TextTemplate.h"

namespace kz {
namespace {

std::string KindText(ChainMode mode, LoopKind kind) {
    // The X-cycle indents its kind texts by two blanks; the Nice loop does not.
    const std::string indent = mode == ChainMode::Xcycle ? "  " : "";
    switch (kind) {
        case LoopKind::Continuous:
            return indent + Tr("連続ループ");
        case LoopKind::DiscontinuousStrong:
            return indent + Tr("不連続ループ(強)");
        case LoopKind::DiscontinuousWeak:
            return indent + Tr("不連続ループ(弱)");
        case LoopKind::DiscontinuousStrongWeak:
            return indent + Tr("不連続ループ(強弱)");
        default:
            return indent;
    }
}

// Each loop is shown on the board as the search sees it, the cursor on its
// start cell. In the technique and manual block modes the search works on the
// blocks without their highest ranks, shown as they stand in the manual mode;
// the blocks and the mode come back afterwards. A stopped search ends without
// a message, the last loop shown staying on the board.
void RunChainSearch(Workbench& w, ChainMode mode, ChainOptions options) {
    Tables& t = w.t;
    const bool trimmed = t.BlockMode != BlockMode::None && t.BlockMode != BlockMode::Basic;
    const BlockMode blockMode = t.BlockMode;
    const DigitMap<std::int32_t> blocks = t.BaseBlockMap;
    options.startX = t.CursorX;
    options.startY = t.CursorY;
    options.rankCorrection = trimmed ? t.RankCorrection : 0;
    const auto ask = [&](const Board& searched, const LoopFound& loop) {
        static_cast<Board&>(t) = searched;
        if (trimmed) t.BlockMode = BlockMode::Manual;
        t.CursorX = loop.startX;
        t.CursorY = loop.startY;
        ApplyPanelSize(w);
        RedrawBoard(w);
        return AskQuestion(w.host, LoopFoundText(mode, loop.kind, loop.links));
    };
    StoppableRun run(w.host);
    const ChainSearchEnd end = ChainSearch(t, mode, options, ask, run.Poll());
    if (end.ranToEnd) TellAt(w.host, {15, MessageRow}, SearchEndText(mode));
    if (trimmed) {
        t.BaseBlockMap = blocks;
        t.BlockMode = blockMode;
    }
    if (trimmed || end.stopped) RedrawBoard(w);
}

}  // namespace

std::string LoopFoundText(ChainMode mode, LoopKind kind, int links) {
    const std::string name = mode == ChainMode::Xcycle ? "Xcycle" : "NiceLoop";
    return FillTemplate(
        Tr("{name}が検出されました\r{kind}\r  リンク数：{links}\r\r検出を継続しますか？"),
        {{"name", name}, {"kind", KindText(mode, kind)}, {"links", std::to_string(links)}});
}

std::string SearchEndText(ChainMode mode) {
    return mode == ChainMode::Xcycle ? Tr("    Xcycleは\r検出されませんでした\r")
                                     : Tr("    NiceLoopは\r検出されませんでした\r");
}

void Xcycle0Click(Workbench& w) {
    const Tables& t = w.t;
    RunChainSearch(w, ChainMode::Xcycle,
                   {.maxLinks = t.XcycleMaxLinks,
                    .hide = t.XcycleHideRedundant != 0,
                    .grouping = t.XcycleGrouping != 0});
}

void NiceLoopMClick(Workbench& w) {
    const Tables& t = w.t;
    RunChainSearch(
        w, ChainMode::NiceLoop,
        {.maxLinks = t.NiceLoopMaxLinks, .hide = t.NiceLoopHideRedundant != 0, .grouping = false});
}

void BBplotClick(Workbench& w) {
    BBPlot(w.t, w.t);
    ApplyPanelSize(w);
    RedrawBoard(w);
}

}  // namespace kz
