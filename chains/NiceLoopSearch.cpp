/*
 * Searches depth first for nice loops, starting from each open cell, each of its candidates and
 * both polarities. ScanNode tries the steps from the last node and either extends the path through
 * Push, which recurses into ScanNode, or hands a return to the start cell to Close. Close
 * classifies and filters the loop before Show writes its links and calls the callback. The path,
 * its length and the visited marks are shared by the whole recursion, so each Push undoes its own
 * changes; stopped_ makes all levels unwind.
 */
#include "chains/NiceLoopSearch.h"

#include <algorithm>
#include <optional>

#include "chains/ChainBoard.h"
#include "chains/ChainStopCheck.h"
#include "chains/LinkWriting.h"
#include "chains/Wires.h"

namespace kz {
namespace {

// Serves one search. Candidate masks and pair codes are taken once in the constructor, so the
// board's candidates must not change while it runs; the search itself writes just the links.
class NiceLoopRun {
  public:
    NiceLoopRun(Board& t, const ChainOptions& options, const LoopShown& shown,
                const ChainStop& stop)
        : board_(t),
          hide_(options.hide),
          maxLinks_(std::clamp(options.maxLinks, 0, ChainMaxLinks)),
          shown_(shown),
          stop_(stop),
          pairs_(BuildPairCodes(t)),
          first_{options.startX, options.startY} {
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) masks_[x][y] = CandidateMask(t, x, y);
        }
    }

    ChainSearchEnd Run() {
        for (int i = 0; i < 81 && !stopped_; ++i) {
            start_ = ScanCell(first_, i);
            if (board_.CellValue[start_.x][start_.y] != 0) continue;
            for (int d = 1; d <= 9 && !stopped_; ++d) {
                if (!HasDigit(masks_[start_.x][start_.y], d)) continue;
                for (int p = 1; p <= 2 && !stopped_; ++p) RunOne(d, static_cast<LinkRole>(p));
            }
        }
        // A refusal by the callback and a stop request both clear ranToEnd; the last field tells
        // them apart.
        return {!stopped_, loopsShown_, stop_.Stopped()};
    }

  private:
    bool Bivalue(Cell c) const { return DigitCount(masks_[c.x][c.y]) == 2; }

    // The polarity acts as the role of the link into the start cell, and so decides which first
    // steps StepRole allows. The link that really closes the loop may have the other role.
    void RunOne(int d, LinkRole polarity) {
        startDigit_ = d;
        polarity_ = polarity;
        for (int x = 1; x <= 9; ++x) {
            for (int y = 1; y <= 9; ++y) visited_[x][y] = board_.CellValue[x][y] != 0 ? 1 : 0;
        }
        path_[1] = {d, polarity, start_, 0, NodeKind::Cell, 0};
        length_ = 1;
        UpdateStartMark();
        ScanNode();
    }

    // The start cell can be reached again only once the path holds four nodes.
    void UpdateStartMark() { visited_[start_.x][start_.y] = length_ < ShortestLoop ? 1 : 0; }

    // The role of a step for digit `next` from the current node, if it is a step.
    std::optional<LinkRole> StepRole(const ChainEntry& cur, int next, int code) const {
        // After a strong link the path goes on weak with the same digit or strong with another
        // one. After a weak link it goes on strong with the same digit, or weak with another one
        // if the cell is bi-value. Arriving strong on 4, a unit with three 4s gives a weak step on
        // 4, and a unit with exactly two 7s a strong step on 7.
        const bool same = next == cur.digit;
        if (cur.role == LinkRole::Strong) {
            if (same && code >= 1) return LinkRole::Weak;
            if (!same && code == 1) return LinkRole::Strong;
            return std::nullopt;
        }
        if (same && code == 1) return LinkRole::Strong;
        if (!same && code >= 1 && Bivalue(cur.cell)) return LinkRole::Weak;
        return std::nullopt;
    }

    void ScanNode() {
        if (stop_.AtNode()) {
            stopped_ = true;
            return;
        }
        const ChainEntry cur = path_[length_];
        // A neighbour in the same line and box comes up twice: from (5, 5), cell (4, 5) is
        // position 4 and position 22. Both are tried, because the row and the box can have
        // different pair codes.
        for (int pos = 1; pos <= 27; ++pos) {
            const Cell next = NeighbourAt(cur.cell, pos);
            if (visited_[next.x][next.y] != 0) continue;
            const unsigned common = masks_[cur.cell.x][cur.cell.y] & masks_[next.x][next.y];
            for (int digit = 1; digit <= 9; ++digit) {
                if (!HasDigit(common, digit)) continue;
                const auto role =
                    StepRole(cur, digit, pairs_.At(digit, cur.cell.x, cur.cell.y, pos));
                if (!role) continue;
                const ChainEntry step{digit, *role, next, pos, NodeKind::Cell, 0};
                // Closing adds no node, so it is allowed even when the path already holds
                // maxLinks_ nodes.
                if (next == start_) {
                    Close(step);
                } else if (length_ < maxLinks_) {
                    Push(step);
                }
                if (stopped_) return;
            }
        }
    }

    void Push(const ChainEntry& step) {
        path_[++length_] = step;
        visited_[step.cell.x][step.cell.y] = 1;
        UpdateStartMark();
        ScanNode();
        // Undone after a stop as well. The start mark depends on length_, so it is updated last.
        visited_[step.cell.x][step.cell.y] = 0;
        --length_;
        UpdateStartMark();
    }

    std::optional<LoopKind> KindOfLoop(LinkRole closing, const ChainEntry& first) const {
        const bool strongIn = closing == LinkRole::Strong,
                   strongOut = first.role == LinkRole::Strong;
        // Example with start digit 4 and a strong closing link: leaving weak on 4 is continuous,
        // leaving strong on 4 is discontinuous strong, and leaving strong on 7 is continuous
        // again.
        if (first.digit == startDigit_) {
            if (strongIn == strongOut) {
                return strongIn ? LoopKind::DiscontinuousStrong : LoopKind::DiscontinuousWeak;
            }
            return LoopKind::Continuous;
        }
        if (strongIn != strongOut) return LoopKind::DiscontinuousStrongWeak;
        if (strongIn || Bivalue(start_)) return LoopKind::Continuous;
        return std::nullopt;
    }

    // Two steps carrying one digit through one unit must be neighbours on the loop.
    bool ReusesUnit() const {
        const int n = length_;
        for (int k1 = 1; k1 <= n; ++k1) {
            for (int k2 = k1 + 2; k2 <= n; ++k2) {
                // The first and last nodes are neighbours through the closing link; with n = 6,
                // node 1 is compared with nodes 3, 4 and 5.
                if (k2 - k1 == n - 1) continue;
                const ChainEntry& a = path_[k1];
                const ChainEntry& b = path_[k2];
                if (!SeeEachOther(a.cell, b.cell)) continue;
                // The digits a node is entered and left with. For node n the second one comes from
                // entry n + 1, which Close must have filled before.
                const unsigned digitsA = DigitBit(a.digit) | DigitBit(path_[k1 + 1].digit);
                const unsigned digitsB = DigitBit(b.digit) | DigitBit(path_[k2 + 1].digit);
                if ((digitsA & digitsB) != 0) return true;
            }
        }
        return false;
    }

    void Close(const ChainEntry& step) {
        // Arrivals on another digit are left to the run that starts with that digit.
        if (step.digit != startDigit_) return;
        path_[length_ + 1] = step;
        const auto kind = KindOfLoop(step.role, path_[2]);
        if (!kind || ReusesUnit()) return;
        // Entry 1 carries the closing link while Hidden and Show read the path, then gets its
        // start values back.
        path_[1].role = step.role;
        path_[1].position = step.position;
        if (!hide_ || !Hidden(*kind)) Show(*kind);
        path_[1].role = polarity_;
        path_[1].position = 0;
    }

    // A continuous loop is worth showing when it eliminates something: a step
    // played weak in a unit with three or more places of its digit, or a weak
    // switch between two strong steps in a cell with more than two candidates.
    bool Eliminates() const {
        // Entry length_ + 1 is the closing step, so each link of the loop is looked at once.
        for (int k = 2; k <= length_ + 1; ++k) {
            const ChainEntry& e = path_[k];
            const ChainEntry& before = path_[k - 1];
            if (e.role == LinkRole::Weak && pairs_.At(e.digit, e.cell.x, e.cell.y, e.position) == 2)
                return true;
            if (e.role == LinkRole::Strong && before.role == LinkRole::Strong &&
                !Bivalue(before.cell)) {
                return true;
            }
        }
        return false;
    }

    bool Hidden(LoopKind kind) const {
        if (kind == LoopKind::Continuous) {
            if (!Eliminates()) return true;
            // A continuous loop can be found from each of its cells; the one earliest in the scan
            // keeps it. With a scan from (5, 5), that cell ranks 40 and (1, 1) ranks 81, so (5, 5)
            // wins.
            const int startRank = ScanRank(start_, first_);
            for (int j = 2; j <= length_; ++j) {
                if (ScanRank(path_[j].cell, first_) < startRank) return true;
            }
        }
        // Of the two directions round a loop, the one whose second node comes before its last in
        // reading order is kept. A strong-weak loop at a start cell with more than two candidates
        // is exempt: leaving weak on another digit needs a bi-value cell, so it is found in one
        // direction only.
        const bool oneWay = kind != LoopKind::DiscontinuousStrongWeak || Bivalue(start_);
        return oneWay && CounterIndex(path_[2].cell) > CounterIndex(path_[length_].cell);
    }

    void Show(LoopKind kind) {
        // Asked before the store is cleared, so a stop leaves the links of the previous loop in
        // place.
        if (stop_.BeforeLoop()) {
            stopped_ = true;
            return;
        }
        const int n = length_;
        ClearAllWires(board_);
        for (int j = 1; j <= n; ++j) {
            const ChainEntry& before = path_[j == 1 ? n : j - 1];
            const ChainEntry& node = path_[j];
            const Cell a = before.cell, b = node.cell;
            const LinkLook look{node.digit, node.role == LinkRole::Strong ? LineSolid : LineDashed,
                                WidthMedium, node.position <= 18 ? ShapeArc : ShapeStraight};
            // Even links are stored reversed: link 2 runs from node 2 to node 1, link 3 from node
            // 2 to node 3.
            PutLink(board_, j, node.digit, j % 2 == 1 ? a : b, j % 2 == 1 ? b : a, look);
        }
        // The path never exceeds maxLinks_ nodes, so this lands on slot n.
        SettleCurrentWire(board_, maxLinks_);
        LoopFound found{ChainMode::NiceLoop, kind, n, start_.x, start_.y, {}};
        std::copy(path_.begin() + 1, path_.begin() + n + 1, found.entries.begin() + 1);
        ++loopsShown_;
        if (!shown_(board_, found)) stopped_ = true;
    }

    Board& board_;
    const bool hide_;
    const int maxLinks_;
    const LoopShown& shown_;
    ChainStopCheck stop_;
    const PairCodes pairs_;
    const Cell first_;
    Grid<unsigned> masks_{};
    // 1 bars a cell: filled cells, cells on the path, and the start cell while the path is short.
    Grid<int> visited_{};
    // Entry 0 is unused; the last entry leaves room for the closing step of a path of full length.
    std::array<ChainEntry, ChainMaxLinks + 2> path_{};
    // Nodes on the path, the start node among them, and the start cell.
    int length_ = 0;
    Cell start_;
    int startDigit_ = 0;
    LinkRole polarity_ = LinkRole::Strong;
    bool stopped_ = false;
    int loopsShown_ = 0;
};

}  // namespace

ChainSearchEnd NiceLoopSearch(Board& t, const ChainOptions& options, const LoopShown& shown,
                              const ChainStop& stop) {
    return NiceLoopRun(t, options, shown, stop).Run();
}

}  // namespace kz
