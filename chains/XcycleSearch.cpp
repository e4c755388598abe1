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
constexpr int ShortestLoop = 4;

int Bit(NodeKind kind) {
    return static_cast<int>(kind);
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
    std::array<int, 10> row{}, column{}, boxRow{}, boxColumn{}, boxMixed{};
};

// Code of a line's three segments: 1 when two hold candidates, 2 when all three
// do, provided one holds two or more; otherwise 0.
int LineGroupCode(const std::array<int, 3>& counts) {
    const int filled = static_cast<int>(std::ranges::count_if(counts, [](int c) { return c > 0; }));
    const bool grouped = std::ranges::any_of(counts, [](int c) { return c >= 2; });
    if (!grouped) return 0;
    if (filled == 3) return 2;
    return filled == 2 ? 1 : 0;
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
        int candidates = 0, unmarked = 0, both = 0;
        for (int i = 0; i < 3; ++i) {
            rows[static_cast<std::size_t>(i)] = rowSeg[y0 + i + 1][x0 / 3];
            columns[static_cast<std::size_t>(i)] = colSeg[x0 + i + 1][y0 / 3];
        }
        for (int x = x0 + 1; x <= x0 + 3; ++x) {
            for (int y = y0 + 1; y <= y0 + 3; ++y) {
                if (!IsChainCandidate(t, d, x, y)) continue;
                ++candidates;
                if (g.mark[x][y] == 0) ++unmarked;
                if (g.mark[x][y] == 3) ++both;
            }
        }
        g.boxRow[b] = LineGroupCode(rows);
        g.boxColumn[b] = LineGroupCode(columns);
        if (g.boxRow[b] > 0 && g.boxColumn[b] > 0)
            g.boxMixed[b] = unmarked == 0 && both <= 1 ? 1 : 2;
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
          firstX_(options.startX),
          firstY_(options.startY) {}

    ChainSearchEnd Run() {
        for (int i = 0; i < 81 && !stopped_; ++i) {
            const CellRef s = ScanCell(firstX_, firstY_, i);
            if (board_.CellValue[s.x][s.y] == 0) RunStart(s);
        }
        return {!stopped_, loopsShown_, stop_.Stopped()};
    }

  private:
    void RunStart(CellRef s) {
        start_ = s;
        pathMark_ = {};
        for (int d = 1; d <= 9 && !stopped_; ++d) {
            if (!IsChainCandidate(board_, d, s.x, s.y)) continue;
            digit_ = d;
            groups_ = options_.grouping ? BuildGroupTables(board_, d) : GroupTables{};
            rowUse_ = columnUse_ = boxUse_ = {};
            for (NodeKind k0 : {NodeKind::Cell, NodeKind::RowGroup, NodeKind::ColumnGroup}) {
                if (stopped_) return;
                if (k0 != NodeKind::Cell && (groups_.mark[s.x][s.y] & Bit(k0)) == 0) continue;
                for (int p = 1; p <= 2 && !stopped_; ++p) RunOne(k0, p);
            }
        }
    }

    // One depth-first search from the start entry.
    void RunOne(NodeKind k0, int polarity) {
        k0_ = k0;
        polarity_ = polarity;
        path_[1] = {digit_, LinkRole::Start, start_.x, start_.y, 0, k0, 0};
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
            if ((groups_.mark[x][y] & Bit(k0_)) != 0 && CellRef{x, y} != start_)
                pathMark_[x][y] = mark;
        });
    }

    // The start cell can be reached again only once the path holds four nodes.
    void UpdateStartMark() {
        const int mark = k0_ == NodeKind::Cell ? SingleMark : Bit(k0_);
        pathMark_[start_.x][start_.y] = length_ < ShortestLoop ? mark : 0;
    }

    bool SharesUnitWithStart(int x, int y) const { return SeeEachOther(x, y, start_.x, start_.y); }

    void ScanNode() {
        if (stop_.AtNode()) {
            stopped_ = true;
            return;
        }
        const ChainEntry cur = path_[length_];
        const bool closing = length_ >= ShortestLoop && SharesUnitWithStart(cur.x, cur.y);
        const int lastKind = options_.grouping ? 2 : 0;
        for (int pos = 1; pos <= 27; ++pos) {
            const CellRef next = NeighbourAt(cur.x, cur.y, pos);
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

    std::optional<PlayedLink> PlayLink(const ChainEntry& cur, CellRef next, int pos,
                                       NodeKind nk) const {
        if (nk != NodeKind::Cell && (groups_.mark[next.x][next.y] & Bit(nk)) == 0)
            return std::nullopt;
        if (nk != NodeKind::Cell && next != start_ && GroupOverlapsPath(next, nk))
            return std::nullopt;
        const int code = LinkCode(cur, next, pos, nk);
        switch (cur.role) {
            case LinkRole::Start:
                if (polarity_ == 1) {
                    if (code == 1) return PlayedLink{LinkRole::Strong, 1};
                    return std::nullopt;
                }
                [[fallthrough]];
            case LinkRole::Strong:
                if (code == 1) return PlayedLink{LinkRole::Weak, 1};
                if (code == 2) return PlayedLink{LinkRole::Weak, 0};
                return std::nullopt;
            default:
                if (code == 1) return PlayedLink{LinkRole::Strong, 1};
                return std::nullopt;
        }
    }

    // A group node may not cover a cell of the path or of the start node.
    bool GroupOverlapsPath(CellRef cell, NodeKind nk) const {
        bool overlaps = false;
        ForSegment(cell.x, cell.y, nk, [&](int x, int y) {
            if ((groups_.mark[x][y] & Bit(nk)) == 0) return;
            if (pathMark_[x][y] != 0 || CellRef{x, y} == start_) overlaps = true;
        });
        return overlaps;
    }

    int LinkCode(const ChainEntry& cur, CellRef next, int pos, NodeKind nk) const {
        const int nx = next.x, ny = next.y, cx = cur.x, cy = cur.y;
        const bool toStart = next == start_;
        const ChainEntry& second = path_[2];
        const int aRow = toStart && second.y == start_.y ? 1 : 0;
        const int aCol = toStart && second.x == start_.x ? 1 : 0;
        const int aBox =
            toStart && BoxNumber(second.x, second.y) == BoxNumber(start_.x, start_.y) ? 1 : 0;
        const int g = BoxNumber(nx, ny);
        const int ru = rowUse_[ny], cu = columnUse_[nx], bu = boxUse_[g];
        const int tm = groups_.mark[nx][ny], curMark = groups_.mark[cx][cy];
        const int cm = Bit(cur.kind), k = Bit(nk);
        switch (UnitOfPosition(pos)) {
            case UnitOfLink::Row: {
                const bool otherBox = (nx - 1) / 3 != (cx - 1) / 3;
                if (cm == 0 && k == 0) {
                    const bool ok = ru <= aRow + 1 && cu <= aCol &&
                                    bu <= aBox + (g == BoxNumber(cx, cy) ? 1 : 0);
                    return ok ? pairs_.Row(digit_, cy) : 0;
                }
                if (cm == 2 || k == 2) return 0;
                if (!(ru <= aRow + 1 && cu <= aCol && bu <= aBox && otherBox)) return 0;
                if (cm == 0) return (curMark & 1) != 0 ? 2 : groups_.row[cy];
                if (k == 0) return (tm & 1) != 0 ? 2 : groups_.row[cy];
                return groups_.row[cy];
            }
            case UnitOfLink::Column: {
                const bool otherBox = (ny - 1) / 3 != (cy - 1) / 3;
                if (cm == 0 && k == 0) {
                    const bool ok = ru <= aRow && cu <= aCol + 1 &&
                                    bu <= aBox + (g == BoxNumber(cx, cy) ? 1 : 0);
                    return ok ? pairs_.Column(digit_, cx) : 0;
                }
                if (cm == 1 || k == 1) return 0;
                if (!(ru <= aRow && cu <= aCol + 1 && bu <= aBox && otherBox)) return 0;
                if (cm == 0) return (curMark & 2) != 0 ? 2 : groups_.column[cx];
                if (k == 0) return (tm & 2) != 0 ? 2 : groups_.column[cx];
                return groups_.column[cx];
            }
            default:
                return BoxLinkCode(
                    {cm, k, nx, ny, cx, cy, ru, cu, bu, aRow, aCol, aBox, tm, curMark});
        }
    }

    // What the code of a link depends on.
    struct LinkFacts {
        // Group kinds (as bits) of the current and the next node.
        int cm, k;
        // The next and the current cell.
        int nx, ny, cx, cy;
        // The uses of the next cell's row, column and box so far.
        int ru, cu, bu;
        // One more use of the row, column or box allowed when the link closes on
        // the start node along the unit of the first link.
        int aRow, aCol, aBox;
        // Group marks of the next and the current cell.
        int tm, curMark;
    };

    int BoxLinkCode(const LinkFacts& facts) const {
        const auto& [cm, k, nx, ny, cx, cy, ru, cu, bu, aRow, aCol, aBox, tm, curMark] = facts;
        const int g = BoxNumber(nx, ny);
        if (cm == 0 && k == 0) {
            return ru <= aRow && cu <= aCol && bu <= aBox + 1 ? pairs_.Box(digit_, g) : 0;
        }
        const bool limits =
            ru <= aRow + (ny == cy ? 1 : 0) && cu <= aCol + (nx == cx ? 1 : 0) && bu <= aBox + 1;
        if (!limits) return 0;
        // A row group's partner lies in another row, a column group's in another column.
        const auto apart = [&](int kind) { return kind == 1 ? ny != cy : nx != cx; };
        const auto lineCode = [&](int kind) {
            return kind == 1 ? groups_.boxRow[g] : groups_.boxColumn[g];
        };
        if (cm == 0) {
            if (!apart(k) || tm == 3 - k) return 0;
            return curMark == 3 || curMark == k ? 2 : lineCode(k);
        }
        if (!apart(cm)) return 0;
        if (k == 0) return tm == 3 || tm == cm ? 2 : lineCode(cm);
        if (!apart(k) || !(tm == k || tm == 3)) return 0;
        return cm != k ? groups_.boxMixed[g] : lineCode(cm);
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
        rowUse_[e.y] += delta;
        columnUse_[e.x] += delta;
        boxUse_[BoxNumber(e.x, e.y)] += delta;
    }

    void SetMarks(const ChainEntry& e, bool on) {
        if (e.kind == NodeKind::Cell) {
            pathMark_[e.x][e.y] = on ? SingleMark : 0;
            return;
        }
        const int bit = Bit(e.kind);
        ForSegment(e.x, e.y, e.kind, [&](int x, int y) {
            if ((groups_.mark[x][y] & bit) == 0) return;
            pathMark_[x][y] = on ? (pathMark_[x][y] | bit) : (pathMark_[x][y] & ~bit);
        });
    }

    void Close(const PlayedLink& link, int pos, NodeKind nk) {
        if (nk != k0_) return;
        const ChainEntry closing{digit_, link.role, start_.x, start_.y, pos, nk, link.nature};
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
            const int first = CellCode(firstX_, firstY_);
            const int startRank = ScanRank(CellCode(start_.x, start_.y), first);
            for (int j = 2; j <= length_; ++j) {
                if (ScanRank(CellCode(path_[j].x, path_[j].y), first) < startRank) return true;
            }
        }
        return CellCode(path_[2].x, path_[2].y) > CellCode(path_[length_].x, path_[length_].y);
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
            const CellRef a{from.x, from.y}, b{to.x, to.y};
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
        const int base = 3 * (((row ? node.x : node.y) - 1) / 3);
        const auto cell = [&](int i) {
            return row ? CellRef{base + i, node.y} : CellRef{node.x, base + i};
        };
        const auto end = [&](int i) {
            const CellRef c = cell(i);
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
    const int firstX_, firstY_;
    GroupTables groups_;
    Grid<int> pathMark_{};
    std::array<int, 10> rowUse_{}, columnUse_{}, boxUse_{};
    std::array<ChainEntry, ChainMaxLinks + 2> path_{};
    // Nodes on the path, the start node among them, and the start cell.
    int length_ = 0;
    CellRef start_;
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
