#include "chains/XcycleSearch.h"

#include <algorithm>
#include <optional>

#include "chains/ChainBoard.h"
#include "chains/ChainStopCheck.h"
#include "chains/LinkWriting.h"
#include "chains/Wires.h"

namespace kz {
namespace {

constexpr int SingleMark = 5;

constexpr int Bit(NodeKind kind) {
    return static_cast<int>(kind);
}

// What a link between two nodes of the digit can be: none; strong, the
// digit's only two places in their unit; or weak, with more places there.
enum class LinkCode { None = 0, Strong = 1, Weak = 2 };

// The pair codes of the chain board count the places in the same way.
LinkCode AsLinkCode(int pairCode) {
    return static_cast<LinkCode>(pairCode);
}

// A cell's group mark holds the bit of each group kind (row, column) whose
// segment through the cell has two or more candidates.
constexpr int BothGroupMarks = Bit(NodeKind::RowGroup) | Bit(NodeKind::ColumnGroup);

// Whether the cell lies in a group of the row or column `kind`.
bool InGroupOf(int mark, NodeKind kind) {
    return (mark & Bit(kind)) != 0;
}

// Whether the cell lies only in a group of the other line kind than `kind`.
bool OnlyInOtherGroup(int mark, NodeKind kind) {
    return mark == BothGroupMarks - Bit(kind);
}

struct PlayedLink {
    LinkRole role = LinkRole::Strong;
    int nature = 0;
};

// Tables of one digit for grouped nodes; all zero without grouping.
struct GroupTables {
    // Per cell: 1 if it is a candidate of a row segment with two or more
    // candidates, plus 2 for such a column segment.
    Grid<int> mark{};
    // The links between the groups of a row, a column, a box's rows, a box's
    // columns, and a box's row and column groups.
    std::array<LinkCode, 10> row{}, column{}, boxRow{}, boxColumn{}, boxMixed{};
};

// The link between a line's three segments: strong when two hold candidates,
// weak when all three do, provided one holds two or more; otherwise none.
LinkCode LineGroupCode(const std::array<int, 3>& counts) {
    const int filled = static_cast<int>(std::ranges::count_if(counts, [](int c) { return c > 0; }));
    const bool grouped = std::ranges::any_of(counts, [](int c) { return c >= 2; });
    if (!grouped) return LinkCode::None;
    if (filled == 3) return LinkCode::Weak;
    return filled == 2 ? LinkCode::Strong : LinkCode::None;
}

GroupTables BuildGroupTables(const Board& t, int d) {
    GroupTables g;
    // Candidates per row segment [y][box column] and column segment [x][box row].
    int rowSeg[10][3] = {}, colSeg[10][3] = {};
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (!IsChainCandidate(t, d, x, y)) continue;
            ++rowSeg[y][(x - 1) / 3];
            ++colSeg[x][(y - 1) / 3];
        }
    }
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (!IsChainCandidate(t, d, x, y)) continue;
            g.mark[x][y] =
                (rowSeg[y][(x - 1) / 3] >= 2 ? 1 : 0) + (colSeg[x][(y - 1) / 3] >= 2 ? 2 : 0);
        }
    }
    for (int i = 1; i <= 9; ++i) {
        g.row[i] = LineGroupCode({rowSeg[i][0], rowSeg[i][1], rowSeg[i][2]});
        g.column[i] = LineGroupCode({colSeg[i][0], colSeg[i][1], colSeg[i][2]});
    }
    for (int b = 1; b <= 9; ++b) {
        const int x0 = 3 * ((b - 1) % 3), y0 = 3 * ((b - 1) / 3);
        std::array<int, 3> rows{}, columns{};
        int unmarked = 0, both = 0;
        for (int i = 0; i < 3; ++i) {
            rows[static_cast<std::size_t>(i)] = rowSeg[y0 + i + 1][x0 / 3];
            columns[static_cast<std::size_t>(i)] = colSeg[x0 + i + 1][y0 / 3];
        }
        for (int x = x0 + 1; x <= x0 + 3; ++x) {
            for (int y = y0 + 1; y <= y0 + 3; ++y) {
                if (!IsChainCandidate(t, d, x, y)) continue;
                if (g.mark[x][y] == 0) ++unmarked;
                if (g.mark[x][y] == BothGroupMarks) ++both;
            }
        }
        g.boxRow[b] = LineGroupCode(rows);
        g.boxColumn[b] = LineGroupCode(columns);
        if (g.boxRow[b] != LinkCode::None && g.boxColumn[b] != LinkCode::None)
            g.boxMixed[b] = unmarked == 0 && both <= 1 ? LinkCode::Strong : LinkCode::Weak;
    }
    return g;
}

// The cells of the segment of (x, y) that a group node of `kind` covers.
template <class F>
void ForSegment(int x, int y, NodeKind kind, F&& f) {
    for (int i = 1; i <= 3; ++i) {
        if (kind == NodeKind::RowGroup) f(3 * ((x - 1) / 3) + i, y);
        if (kind == NodeKind::ColumnGroup) f(x, 3 * ((y - 1) / 3) + i);
    }
}

LoopKind KindOfLoop(LinkRole closing, LinkRole first) {
    if (closing != first) return LoopKind::Continuous;
    return closing == LinkRole::Strong ? LoopKind::DiscontinuousStrong
                                       : LoopKind::DiscontinuousWeak;
}

class XcycleRun {
  public:
    XcycleRun(Board& t, const ChainOptions& options, const LoopShown& shown, const ChainStop& stop)
        : board_(t),
          options_(options),
          maxLinks_(std::clamp(options.maxLinks, 0, ChainMaxLinks)),
          shown_(shown),
          stop_(stop),
          pairs_(BuildPairCodes(t)),
          first_{options.startX, options.startY} {}

    ChainSearchEnd Run() {
        for (int i = 0; i < 81 && !stopped_; ++i) {
            const Cell s = ScanCell(first_, i);
            if (board_.CellValue[s.x][s.y] == 0) RunStart(s);
        }
        return {!stopped_, loopsShown_, stop_.Stopped()};
    }

  private:
    void RunStart(Cell s) {
        start_ = s;
        pathMark_ = {};
        for (int d = 1; d <= 9 && !stopped_; ++d) {
            if (!IsChainCandidate(board_, d, s.x, s.y)) continue;
            digit_ = d;
            groups_ = options_.grouping ? BuildGroupTables(board_, d) : GroupTables{};
            rowUse_ = columnUse_ = boxUse_ = {};
            for (NodeKind k0 : {NodeKind::Cell, NodeKind::RowGroup, NodeKind::ColumnGroup}) {
                if (stopped_) return;
                if (k0 != NodeKind::Cell && !InGroupOf(groups_.mark[s.x][s.y], k0)) continue;
                for (int p = 1; p <= 2 && !stopped_; ++p) RunOne(k0, p);
            }
        }
    }

    // One depth-first search from the start entry.
    void RunOne(NodeKind k0, int polarity) {
        k0_ = k0;
        polarity_ = polarity;
        path_[1] = {digit_, LinkRole::Start, start_, 0, k0, 0};
        length_ = 1;
        // The start group's other cells stay marked for the whole run, so that no
        // node of the loop can overlap the start node.
        MarkStartGroup(Bit(k0));
        UpdateStartMark();
        ScanNode();
        MarkStartGroup(0);
        pathMark_[start_.x][start_.y] = SingleMark;
    }

    void MarkStartGroup(int mark) {
        ForSegment(start_.x, start_.y, k0_, [&](int x, int y) {
            if (InGroupOf(groups_.mark[x][y], k0_) && Cell{x, y} != start_) pathMark_[x][y] = mark;
        });
    }

    // The start cell can be reached again only once the path holds four nodes.
    void UpdateStartMark() {
        const int mark = k0_ == NodeKind::Cell ? SingleMark : Bit(k0_);
        pathMark_[start_.x][start_.y] = length_ < ShortestLoop ? mark : 0;
    }

    bool SharesUnitWithStart(Cell c) const { return SeeEachOther(c, start_); }

    void ScanNode() {
        if (stop_.AtNode()) {
            stopped_ = true;
            return;
        }
        const ChainEntry cur = path_[length_];
        const bool closing = length_ >= ShortestLoop && SharesUnitWithStart(cur.cell);
        const int lastKind = options_.grouping ? 2 : 0;
        for (int pos = 1; pos <= 27; ++pos) {
            const Cell next = NeighbourAt(cur.cell, pos);
            if (closing && next != start_) continue;
            if (pathMark_[next.x][next.y] != 0 || !IsChainCandidate(board_, digit_, next.x, next.y))
                continue;
            for (int k = 0; k <= lastKind; ++k) {
                const auto nk = static_cast<NodeKind>(k);
                const auto link = PlayLink(cur, next, pos, nk);
                if (!link) continue;
                if (next == start_) {
                    Close(*link, pos, nk);
                } else if (!Push({digit_, link->role, next.x, next.y, pos, nk, link->nature})) {
                    return;
                }
                if (stopped_) return;
            }
        }
    }

    std::optional<PlayedLink> PlayLink(const ChainEntry& cur, Cell next, int pos,
                                       NodeKind nk) const {
        if (nk != NodeKind::Cell && !InGroupOf(groups_.mark[next.x][next.y], nk))
            return std::nullopt;
        if (nk != NodeKind::Cell && next != start_ && GroupOverlapsPath(next, nk))
            return std::nullopt;
        const LinkCode code = LinkBetween(cur, next, pos, nk);
        switch (cur.role) {
            case LinkRole::Start:
                if (polarity_ == 1) {
                    if (code == LinkCode::Strong) return PlayedLink{LinkRole::Strong, 1};
                    return std::nullopt;
                }
                [[fallthrough]];
            case LinkRole::Strong:
                if (code == LinkCode::Strong) return PlayedLink{LinkRole::Weak, 1};
                if (code == LinkCode::Weak) return PlayedLink{LinkRole::Weak, 0};
                return std::nullopt;
            default:
                if (code == LinkCode::Strong) return PlayedLink{LinkRole::Strong, 1};
                return std::nullopt;
        }
    }

    // A group node may not cover a cell of the path or of the start node.
    bool GroupOverlapsPath(Cell cell, NodeKind nk) const {
        bool overlaps = false;
        ForSegment(cell.x, cell.y, nk, [&](int x, int y) {
            if (!InGroupOf(groups_.mark[x][y], nk)) return;
            if (pathMark_[x][y] != 0 || Cell{x, y} == start_) overlaps = true;
        });
        return overlaps;
    }

    // How often the path uses a row, column and box, or how many more uses a
    // link may find there.
    struct UnitUses {
        int row = 0;
        int column = 0;
        int box = 0;
    };

    // What the code of a link depends on.
    struct LinkFacts {
        // The kinds of the current and the next node.
        NodeKind curKind;
        NodeKind nextKind;
        Cell cur;
        Cell next;
        // The uses of the next cell's row, column and box so far.
        UnitUses uses;
        // One more use of the row, column or box when the link closes on the
        // start node along the unit of the first link.
        UnitUses closingExtra;
        // The group marks of the current and the next cell.
        int curMark;
        int nextMark;
    };

    // What the link from `cur` to the node of kind `nk` at `next`, neighbour
    // position `pos`, can be on the path as it stands.
    LinkCode LinkBetween(const ChainEntry& cur, Cell next, int pos, NodeKind nk) const {
        const bool toStart = next == start_;
        const ChainEntry& second = path_[2];
        const LinkFacts facts{
            cur.kind,
            nk,
            {cur.cell},
            next,
            {rowUse_[next.y], columnUse_[next.x], boxUse_[BoxNumber(next.x, next.y)]},
            {toStart && second.cell.y == start_.y ? 1 : 0,
             toStart && second.cell.x == start_.x ? 1 : 0,
             toStart && BoxNumber(second.cell.x, second.cell.y) == BoxNumber(start_.x, start_.y)
                 ? 1
                 : 0},
            groups_.mark[cur.cell.x][cur.cell.y],
            groups_.mark[next.x][next.y]};
        switch (UnitOfPosition(pos)) {
            case UnitOfLink::Row:
                return LineLinkCode(facts, true);
            case UnitOfLink::Column:
                return LineLinkCode(facts, false);
            default:
                return BoxLinkCode(facts);
        }
    }

    // A link along a row (or a column): between two cells as the pair codes
    // say; a group across the line has no link along it; a group's partner
    // lies in another box.
    LinkCode LineLinkCode(const LinkFacts& f, bool alongRow) const {
        const NodeKind own = alongRow ? NodeKind::RowGroup : NodeKind::ColumnGroup;
        const NodeKind across = alongRow ? NodeKind::ColumnGroup : NodeKind::RowGroup;
        const bool cells = f.curKind == NodeKind::Cell && f.nextKind == NodeKind::Cell;
        const bool sameBox = BoxNumber(f.next.x, f.next.y) == BoxNumber(f.cur.x, f.cur.y);
        const bool withinUses = f.uses.row <= f.closingExtra.row + (alongRow ? 1 : 0) &&
                                f.uses.column <= f.closingExtra.column + (alongRow ? 0 : 1) &&
                                f.uses.box <= f.closingExtra.box + (cells && sameBox ? 1 : 0);
        if (cells) {
            if (!withinUses) return LinkCode::None;
            return AsLinkCode(alongRow ? pairs_.Row(digit_, f.cur.y)
                                       : pairs_.Column(digit_, f.cur.x));
        }
        if (f.curKind == across || f.nextKind == across) return LinkCode::None;
        if (!withinUses || sameBox) return LinkCode::None;
        const LinkCode groupLink = alongRow ? groups_.row[f.cur.y] : groups_.column[f.cur.x];
        if (f.curKind == NodeKind::Cell) {
            return InGroupOf(f.curMark, own) ? LinkCode::Weak : groupLink;
        }
        if (f.nextKind == NodeKind::Cell) {
            return InGroupOf(f.nextMark, own) ? LinkCode::Weak : groupLink;
        }
        return groupLink;
    }

    LinkCode BoxLinkCode(const LinkFacts& f) const {
        const int box = BoxNumber(f.next.x, f.next.y);
        const UnitUses& extra = f.closingExtra;
        if (f.curKind == NodeKind::Cell && f.nextKind == NodeKind::Cell) {
            const bool withinUses = f.uses.row <= extra.row && f.uses.column <= extra.column &&
                                    f.uses.box <= extra.box + 1;
            return withinUses ? AsLinkCode(pairs_.Box(digit_, box)) : LinkCode::None;
        }
        const bool withinUses = f.uses.row <= extra.row + (f.next.y == f.cur.y ? 1 : 0) &&
                                f.uses.column <= extra.column + (f.next.x == f.cur.x ? 1 : 0) &&
                                f.uses.box <= extra.box + 1;
        if (!withinUses) return LinkCode::None;
        // A row group's partner lies in another row, a column group's in another column.
        const auto apart = [&](NodeKind kind) {
            return kind == NodeKind::RowGroup ? f.next.y != f.cur.y : f.next.x != f.cur.x;
        };
        const auto groupLink = [&](NodeKind kind) {
            return kind == NodeKind::RowGroup ? groups_.boxRow[box] : groups_.boxColumn[box];
        };
        if (f.curKind == NodeKind::Cell) {
            if (!apart(f.nextKind) || OnlyInOtherGroup(f.nextMark, f.nextKind)) {
                return LinkCode::None;
            }
            return InGroupOf(f.curMark, f.nextKind) ? LinkCode::Weak : groupLink(f.nextKind);
        }
        if (!apart(f.curKind)) return LinkCode::None;
        if (f.nextKind == NodeKind::Cell) {
            return InGroupOf(f.nextMark, f.curKind) ? LinkCode::Weak : groupLink(f.curKind);
        }
        if (!apart(f.nextKind) || !InGroupOf(f.nextMark, f.nextKind)) return LinkCode::None;
        return f.curKind != f.nextKind ? groups_.boxMixed[box] : groupLink(f.curKind);
    }

    // Pushes a node; false when the path is full, which abandons the current node.
    bool Push(const ChainEntry& entry) {
        if (length_ + 1 > maxLinks_) return false;
        path_[++length_] = entry;
        CountUse(entry, 1);
        SetMarks(entry, true);
        UpdateStartMark();
        ScanNode();
        SetMarks(entry, false);
        CountUse(entry, -1);
        --length_;
        UpdateStartMark();
        return true;
    }

    void CountUse(const ChainEntry& e, int delta) {
        rowUse_[e.cell.y] += delta;
        columnUse_[e.cell.x] += delta;
        boxUse_[BoxNumber(e.cell.x, e.cell.y)] += delta;
    }

    void SetMarks(const ChainEntry& e, bool on) {
        if (e.kind == NodeKind::Cell) {
            pathMark_[e.cell.x][e.cell.y] = on ? SingleMark : 0;
            return;
        }
        const int bit = Bit(e.kind);
        ForSegment(e.cell.x, e.cell.y, e.kind, [&](int x, int y) {
            if (!InGroupOf(groups_.mark[x][y], e.kind)) return;
            pathMark_[x][y] = on ? (pathMark_[x][y] | bit) : (pathMark_[x][y] & ~bit);
        });
    }

    void Close(const PlayedLink& link, int pos, NodeKind nk) {
        if (nk != k0_) return;
        const ChainEntry closing{digit_, link.role, start_, pos, nk, link.nature};
        path_[length_ + 1] = closing;
        const LoopKind kind = KindOfLoop(link.role, path_[2].role);
        if (options_.hide && Hidden(kind)) return;
        const ChainEntry start = path_[1];
        path_[1] = closing;
        Show(kind);
        path_[1] = start;
    }

    bool Hidden(LoopKind kind) const {
        if (kind == LoopKind::Continuous) {
            bool allStrong = true;
            for (int j = 2; j <= length_ + 1; ++j) allStrong = allStrong && path_[j].nature == 1;
            if (allStrong) return true;
            const int startRank = ScanRank(start_, first_);
            for (int j = 2; j <= length_; ++j) {
                if (ScanRank(path_[j].cell, first_) < startRank) return true;
            }
        }
        return CounterIndex(path_[2].cell) > CounterIndex(path_[length_].cell);
    }

    void Show(LoopKind kind) {
        if (stop_.BeforeLoop()) {
            stopped_ = true;
            return;
        }
        const int n = length_;
        ClearAllWires(board_);
        for (int j = 1; j <= n; ++j) {
            const ChainEntry& from = path_[j];
            const ChainEntry& to = path_[j == n ? 1 : j + 1];
            const Cell a = from.cell, b = to.cell;
            const LinkLook look{ColourRed, to.role == LinkRole::Strong ? LineSolid : LineDashed,
                                WidthMedium, to.position <= 18 ? ShapeArc : ShapeStraight};
            PutLink(board_, j, digit_, j % 2 == 1 ? a : b, j % 2 == 1 ? b : a, look);
        }
        int slot = n;
        for (int j = 1; j <= n && slot < WireSlots; ++j) {
            if (path_[j].kind != NodeKind::Cell) PutGroupLine(++slot, path_[j]);
        }
        SettleCurrentWire(board_, slot);
        LoopFound found{ChainMode::Xcycle, kind, n, start_.x, start_.y, {}};
        std::copy(path_.begin() + 1, path_.begin() + n + 1, found.entries.begin() + 1);
        ++loopsShown_;
        if (!shown_(board_, found)) stopped_ = true;
    }

    // A blue dash-dot line across a group, between its outer cells where they are
    // candidates and its middle cell otherwise.
    void PutGroupLine(int slot, const ChainEntry& node) {
        const bool row = node.kind == NodeKind::RowGroup;
        const int base = 3 * (((row ? node.cell.x : node.cell.y) - 1) / 3);
        const auto cell = [&](int i) {
            return row ? Cell{base + i, node.cell.y} : Cell{node.cell.x, base + i};
        };
        const auto end = [&](int i) {
            const Cell c = cell(i);
            return IsChainCandidate(board_, digit_, c.x, c.y) ? c : cell(2);
        };
        PutLink(board_, slot, digit_, end(1), end(3),
                {ColourBlue, LineDashDot, WidthMedium, ShapeStraight});
    }

    Board& board_;
    const ChainOptions options_;
    const int maxLinks_;
    const LoopShown& shown_;
    ChainStopCheck stop_;
    const PairCodes pairs_;
    const Cell first_;
    GroupTables groups_;
    Grid<int> pathMark_{};
    std::array<int, 10> rowUse_{}, columnUse_{}, boxUse_{};
    std::array<ChainEntry, ChainMaxLinks + 2> path_{};
    // Nodes on the path, the start node among them, and the start cell.
    int length_ = 0;
    Cell start_;
    int digit_ = 0;
    NodeKind k0_ = NodeKind::Cell;
    int polarity_ = 1;
    bool stopped_ = false;
    int loopsShown_ = 0;
};

}  // namespace

ChainSearchEnd XcycleSearch(Board& t, const ChainOptions& options, const LoopShown& shown,
                            const ChainStop& stop) {
    return XcycleRun(t, options, shown, stop).Run();
}

}  // namespace kz
