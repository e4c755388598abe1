// What a chain search reports: the loops it shows, one record each, handed to
// a callback that decides whether the search goes on. The searches write the
// loop into the link store before they call it; asking the user and drawing
// are the caller's part.
#pragma once

#include <array>
#include <functional>

#include "model/Board.h"
#include "model/Cell.h"

namespace kz {

enum class ChainMode { Xcycle = 1, NiceLoop = 2 };

// Loop kinds as the messages name them.
enum class LoopKind {
    None = 0,
    Continuous = 1,
    DiscontinuousStrong = 5,
    DiscontinuousWeak = 6,
    DiscontinuousStrongWeak = 7,
};

// How a link is played in a loop; Start marks the entry of the start node.
enum class LinkRole { Start = 0, Strong = 1, Weak = 2 };

// A node of an X-cycle: one cell, or the candidates of the row or column
// segment (row or column inside one box) that contains the cell.
enum class NodeKind { Cell = 0, RowGroup = 1, ColumnGroup = 2 };

inline constexpr int ChainMaxLinks = 18;
// No loop has fewer links.
inline constexpr int ShortestLoop = 4;

// One entry of a chain's path: the node reached and the link that reached it.
struct ChainEntry {
    int digit = 0;
    LinkRole role = LinkRole::Start;
    Cell cell;
    // Where the link was found among the 27 neighbours of the node before it:
    // 1..9 its row, 10..18 its column, 19..27 its box.
    int position = 0;
    NodeKind kind = NodeKind::Cell;
    // 1 when the link is strong by nature, whatever role it plays.
    int nature = 0;
};

struct LoopFound {
    ChainMode mode = ChainMode::Xcycle;
    LoopKind kind = LoopKind::None;
    // Number of links (or steps), which is also the number of nodes.
    int links = 0;
    int startX = 0;
    int startY = 0;
    // Entries 1..links: entry j is node j and the link that reaches it from
    // node j-1; entry 1 is the start node, reached by the closing link.
    std::array<ChainEntry, ChainMaxLinks + 2> entries{};
};

// Called for each loop shown, with the board as the search sees it (the loop
// in its link store); true continues the search, false ends it.
using LoopShown = std::function<bool(const Board& searched, const LoopFound&)>;

// Asked every few hundred nodes of a search and before each loop is shown;
// true ends the search at once, without showing more.
using ChainStop = std::function<bool()>;

struct ChainOptions {
    int maxLinks = 8;
    bool hide = true;
    bool grouping = true;
    // The cell the scan of start cells begins with.
    int startX = 5;
    int startY = 5;
    // Blocks above the highest value minus this (at least 1) are cleared for
    // the search; below 1 the blocks are searched as they stand.
    int rankCorrection = 0;
};

}  // namespace kz
