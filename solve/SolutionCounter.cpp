#include "solve/SolutionCounter.h"

#include <algorithm>
#include <bit>

#include "model/Cell.h"

// On x86-64 the counter is built twice: for any processor, and for those with
// AVX2, BMI and POPCNT, chosen when the first count is made.
#if defined(__x86_64__) && defined(__GNUC__)
#define KZ_COUNTER_HAS_AVX2_PATH 1
#else
#define KZ_COUNTER_HAS_AVX2_PATH 0
#endif

namespace kz {
namespace {

// A set of cells as three bands of three rows; within a band, bit 9·r + c is
// the cell of row r (0..2) and column c (0..8). A band holds whole rows and
// whole boxes, so most unit tests stay inside one 32-bit word. A fourth band
// stays empty, so that a set fills one 16-byte vector and the compiler works
// on the three bands at once.
// Kept 0-based for the counter's speed, unlike the bit d of model/DigitBits.h.
using Band = std::uint32_t;
using Cells = std::array<Band, 4>;

constexpr Band RowBits = 0x1FFu;
constexpr Band AllBand = 0x7FFFFFFu;
constexpr Band ColumnBits = 0x40201u;  // column 0 of a band; shift by the column

constexpr std::array<std::uint8_t, 81> CellBand = [] {
    std::array<std::uint8_t, 81> band{};
    for (int cell = 0; cell < 81; ++cell) band[cell] = static_cast<std::uint8_t>(cell / 27);
    return band;
}();
constexpr std::array<Band, 81> CellBit = [] {
    std::array<Band, 81> bit{};
    for (int cell = 0; cell < 81; ++cell) bit[cell] = Band{1} << (cell % 27);
    return bit;
}();

constexpr int BandOfCell(int cell) {
    return CellBand[static_cast<std::size_t>(cell)];
}
constexpr Band BitOf(int cell) {
    return CellBit[static_cast<std::size_t>(cell)];
}

// The cells that share a row, column or box with a cell, the cell excluded.
constexpr std::array<Cells, 81> Peers = [] {
    std::array<Cells, 81> peers{};
    for (int a = 0; a < 81; ++a) {
        for (int b = 0; b < 81; ++b) {
            const bool sameRow = a / 9 == b / 9;
            const bool sameColumn = a % 9 == b % 9;
            const bool sameBox = a / 27 == b / 27 && a % 9 / 3 == b % 9 / 3;
            if (a != b && (sameRow || sameColumn || sameBox)) peers[a][BandOfCell(b)] |= BitOf(b);
        }
    }
    return peers;
}();

// Minirows: the three cells a row shares with a box. Within a band, minirow
// bit 3·r + k is row r in box k.
using Minirows = unsigned;

// The minirows a digit keeps in a band once it is confined: a box whose
// candidates lie in one row takes the digit from that row's other boxes, and a
// row whose candidates lie in one box takes it from that box's other rows,
// until nothing changes. 0 when some row or box of the band is left without
// the digit.
constexpr std::array<Minirows, 512> Confined = [] {
    std::array<Minirows, 512> table{};
    for (Minirows start = 0; start < 512; ++start) {
        Minirows m = start;
        bool empty = false;
        for (Minirows before = ~0u; before != m && !empty;) {
            before = m;
            for (int k = 0; k < 3; ++k) {
                const Minirows box = m & (0x49u << k);       // rows 0..2 of box k
                const Minirows row = m & (0x7u << (3 * k));  // boxes 0..2 of row k
                empty = empty || box == 0 || row == 0;
                if (box != 0 && (box & (box - 1)) == 0) {
                    m &= ~(0x7u << (std::countr_zero(box) / 3 * 3)) | box;
                }
                if (row != 0 && (row & (row - 1)) == 0) {
                    m &= ~(0x49u << (std::countr_zero(row) % 3)) | row;
                }
            }
        }
        table[start] = empty ? 0 : m;
    }
    return table;
}();

// The cells of a set of minirows.
constexpr std::array<Band, 512> MinirowCells = [] {
    std::array<Band, 512> table{};
    for (Minirows m = 0; m < 512; ++m) {
        for (int i = 0; i < 9; ++i) {
            if ((m >> i & 1u) != 0) table[m] |= Band{7} << (9 * (i / 3) + 3 * (i % 3));
        }
    }
    return table;
}();

// Packs the flags at bit 3·i of a band (i = 0..8) into bits 0..8. Each row's
// three flags (bits 0, 3 and 6 of the row) are multiplied onto bits 4 to 6 of
// the row; no two products meet, so nothing carries into a neighbouring row.
Minirows PackMinirowFlags(Band flags) {
    const Band packed = flags * 0x15u;
    return (packed >> 4 & 0x7u) | (packed >> 10 & 0x38u) | (packed >> 16 & 0x1C0u);
}

// The minirows of a band that hold at least one cell.
Minirows MinirowsOf(Band cells) {
    return PackMinirowFlags((cells | cells >> 1 | cells >> 2) & 0x1249249u);
}

// The minirows of a band that hold two or more cells.
Minirows CrowdedMinirows(Band cells) {
    const Band two = (cells & cells >> 1) | (cells & cells >> 2) | (cells >> 1 & cells >> 2);
    return PackMinirowFlags(two & 0x1249249u);
}

// The minirows alone in their row. Once a digit is confined in a band these
// are also the minirows alone in their box.
constexpr std::array<Minirows, 512> AloneInRow = [] {
    std::array<Minirows, 512> table{};
    for (Minirows m = 0; m < 512; ++m) {
        for (int r = 0; r < 3; ++r) {
            const Minirows row = m & (0x7u << (3 * r));
            if (row != 0 && (row & (row - 1)) == 0) table[m] |= row;
        }
    }
    return table;
}();

// For each digit the cells where it may still go, plus the cells it fills:
// a filled cell keeps its own digit's bit and loses every other digit's, so a
// unit whose digit is already placed still shows exactly one cell for it.
// No member initialisers: the search keeps a stack of boards that it fills
// as it goes, and clearing the whole stack first would cost more than a count.
struct CounterBoard {
    std::array<Cells, 9> places;  // [d], d 0: digit 1
    Cells open;
};

// What changed on a board since it was last looked at, which the propagation
// works off: `unchecked` marks, bit 3·d + band, the bands of a digit whose
// cells changed since their rows and boxes were last looked at;
// `columnsUnchecked`, bit d, the digits whose columns changed likewise;
// `narrowed`, bit band, the bands whose cells lost a digit since the last look
// for naked singles. A propagation leaves none, so the marks live with the
// propagation rather than on the boards: kept apart, they stay in registers.
struct Marks {
    std::uint32_t unchecked = 0;
    unsigned columnsUnchecked = 0;
    unsigned narrowed = 0;
};

constexpr Cells AllCells{AllBand, AllBand, AllBand, 0};
// A board fresh from its givens: every band and digit counts as changed.
constexpr Marks EverythingChanged{AllBand, 0x1FFu, 7u};

// For each set of digits (bit d) the marks of `unchecked` for band 0.
constexpr std::array<std::uint32_t, 512> UncheckedDigits = [] {
    std::array<std::uint32_t, 512> marks{};
    for (unsigned digits = 0; digits < 512; ++digits) {
        for (int d = 0; d < 9; ++d) marks[digits] |= (digits >> d & 1u) << (3 * d);
    }
    return marks;
}();

// Each cell alone, as a set.
constexpr std::array<Cells, 81> CellAlone = [] {
    std::array<Cells, 81> alone{};
    for (int cell = 0; cell < 81; ++cell) alone[cell][BandOfCell(cell)] = BitOf(cell);
    return alone;
}();

// Takes digit index `d` from the peers of an open cell that has no other digit
// left, and fills the cell.
void Fill(CounterBoard& b, Marks& m, int cell, int d) {
    const int band = BandOfCell(cell);
    const Cells& peers = Peers[static_cast<std::size_t>(cell)];
    Cells& cells = b.places[static_cast<std::size_t>(d)];
    unsigned changed = 0;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const Band kept = cells[k] & ~peers[k];
        changed |= static_cast<unsigned>(kept != cells[k]) << k;
        cells[k] = kept;
    }
    m.unchecked |= (changed | 1u << band) << (3 * d);
    m.narrowed |= changed;
    m.columnsUnchecked |= 1u << d;
    b.open[band] &= ~BitOf(cell);
}

// Writes digit index `d` into an open cell; false when the digit can no longer
// go there. Each digit's cells are written as a whole set, as the tallies read
// them next: a read of the whole set right after a write of one band waits for
// the write to reach the cache.
bool Place(CounterBoard& b, Marks& m, int cell, int d) {
    const int band = BandOfCell(cell);
    const Band bit = BitOf(cell);
    if ((b.places[d][band] & bit) == 0) return false;
    const Cells& alone = CellAlone[static_cast<std::size_t>(cell)];
    unsigned had = 0;
    for (int e = 0; e < 9; ++e) {
        had |= static_cast<unsigned>((b.places[e][band] & bit) != 0) << e;
        for (std::size_t k = 0; k < alone.size(); ++k) b.places[e][k] &= ~alone[k];
    }
    for (std::size_t k = 0; k < alone.size(); ++k) b.places[d][k] |= alone[k];
    m.unchecked |= UncheckedDigits[had] << band;
    m.columnsUnchecked |= had;
    Fill(b, m, cell, d);
    return true;
}

// Writes the whole board from the givens, all at once: every digit keeps its
// givens and loses the other filled cells and its givens' peers. The search
// starts with every band and digit marked changed, so the givens need no
// marks. False when two givens of a digit share a unit.
bool PlaceGivens(CounterBoard& b, const CellDigits& digits) {
    Cells filled{};
    for (std::size_t band = 0; band < 3; ++band) {
        for (std::size_t i = 0; i < 27; ++i) {
            const bool given = digits[27 * band + i] - 1u < 9u;
            filled[band] |= static_cast<Band>(given) << i;
        }
    }
    std::array<Cells, 9> given{};
    std::array<Cells, 9> ruledOut{};
    for (int band = 0; band < 3; ++band) {
        for (Band cells = filled[band]; cells != 0; cells &= cells - 1) {
            const auto cell = static_cast<std::size_t>(27 * band + std::countr_zero(cells));
            Cells& mine = given[digits[cell] - 1u];
            Cells& peers = ruledOut[digits[cell] - 1u];
            for (std::size_t k = 0; k < mine.size(); ++k) {
                mine[k] |= CellAlone[cell][k];
                peers[k] |= Peers[cell][k];
            }
        }
    }
    Band clashes = 0;
    for (std::size_t d = 0; d < given.size(); ++d) {
        for (std::size_t k = 0; k < filled.size(); ++k) {
            clashes |= given[d][k] & ruledOut[d][k];
            b.places[d][k] = (AllCells[k] & ~filled[k] & ~ruledOut[d][k]) | given[d][k];
        }
    }
    for (std::size_t k = 0; k < filled.size(); ++k) b.open[k] = AllCells[k] & ~filled[k];
    return clashes == 0;
}

enum class Step { Stuck, Progress, Contradiction };

// For each band, the set of all cells of that band.
constexpr std::array<Cells, 3> WholeBand{Cells{~0u, 0, 0, 0}, Cells{0, ~0u, 0, 0},
                                         Cells{0, 0, ~0u, 0}};

// Takes `dropped` from one band of a digit's cells, written as a whole set
// (see Place).
void DropInBand(Cells& cells, int band, Band dropped) {
    const Cells& lanes = WholeBand[static_cast<std::size_t>(band)];
    for (std::size_t k = 0; k < cells.size(); ++k) cells[k] &= ~(lanes[k] & dropped);
}

// Places every open cell that has one digit left, cell by cell; a cell with
// none is a contradiction, also when a single placed before took its digit.
// The tallies are taken once for all bands: a cell emptied by a single of an
// earlier band is found on the next call, as its band is marked narrowed.
Step NakedSingles(CounterBoard& b, Marks& m) {
    if (m.narrowed == 0) return Step::Stuck;
    m.narrowed = 0;
    Cells once{};
    Cells twice{};
    for (const Cells& digit : b.places) {
        for (std::size_t k = 0; k < once.size(); ++k) {
            twice[k] |= once[k] & digit[k];
            once[k] |= digit[k];
        }
    }
    // Bit i of a cell's digit index, read where the cell has one digit left:
    // the cells of the digits whose index has bit i. A single's digit comes
    // from these four sets without a look at each digit.
    const auto& p = b.places;
    std::array<Cells, 4> index{};
    for (std::size_t k = 0; k < once.size(); ++k) {
        index[0][k] = p[1][k] | p[3][k] | p[5][k] | p[7][k];
        index[1][k] = p[2][k] | p[3][k] | p[6][k] | p[7][k];
        index[2][k] = p[4][k] | p[5][k] | p[6][k] | p[7][k];
        index[3][k] = p[8][k];
    }
    Step step = Step::Stuck;
    for (int band = 0; band < 3; ++band) {
        if ((b.open[band] & ~once[band]) != 0) return Step::Contradiction;
        const Band singles = b.open[band] & ~twice[band];
        if (singles == 0) continue;
        step = Step::Progress;
        for (Band cells = singles; cells != 0; cells &= cells - 1) {
            const int at = std::countr_zero(cells);
            int d = 0;
            for (std::size_t i = 0; i < index.size(); ++i) {
                d |= static_cast<int>(index[i][band] >> at & 1u) << i;
            }
            if ((b.places[d][band] >> at & 1u) == 0) return Step::Contradiction;
            Fill(b, m, 27 * band + at, d);
        }
    }
    return step;
}

// Places `d` at the only cell of a unit left for it, unless the digit already
// stands there.
Step PlaceIfOpen(CounterBoard& b, Marks& m, int cell, int d) {
    if ((b.open[BandOfCell(cell)] & BitOf(cell)) == 0) return Step::Stuck;
    return Place(b, m, cell, d) ? Step::Progress : Step::Contradiction;
}

// Confines digit index d within one band, then places it wherever a row or
// box of the band has one cell left for it.
Step CheckBand(CounterBoard& b, Marks& m, int d, int band) {
    if ((b.places[d][band] & b.open[band]) == 0) return Step::Stuck;
    const Minirows kept = Confined[MinirowsOf(b.places[d][band])];
    if (kept == 0) return Step::Contradiction;
    const Band before = b.places[d][band];
    const Band cells = before & MinirowCells[kept];
    if (cells != before) {
        DropInBand(b.places[d], band, before & ~cells);
        m.narrowed |= 1u << band;
        m.columnsUnchecked |= 1u << d;
    }
    // A cell alone in its row or box is alone in its minirow, the only
    // minirow of its row and box.
    Band singles = cells & MinirowCells[AloneInRow[kept] & ~CrowdedMinirows(cells)] & b.open[band];
    if (singles == 0) return Step::Stuck;
    for (; singles != 0; singles &= singles - 1) {
        if (!Place(b, m, 27 * band + std::countr_zero(singles), d)) return Step::Contradiction;
    }
    return Step::Progress;
}

// The minicolumns of one band, from the columns (bit c: column c) where a
// digit has cells in it: minicolumn bit 9·stack + 3·(column within the stack),
// so that the three bands, shifted by the band, make each stack's set.
constexpr std::array<Minirows, 512> StackMinicolumns = [] {
    std::array<Minirows, 512> table{};
    for (unsigned columns = 0; columns < 512; ++columns) {
        for (int c = 0; c < 9; ++c) {
            if ((columns >> c & 1u) != 0) table[columns] |= 1u << (9 * (c / 3) + 3 * (c % 3));
        }
    }
    return table;
}();

// Confines digit index d within each stack: a box whose cells for it lie in
// one column takes it from that column's other boxes, and a column whose
// cells lie in one box takes it from that box's other columns. The table of
// the bands serves, a stack's columns standing for a band's rows and its
// boxes for the band's boxes (minicolumn bit 3·column + band). `columns`
// holds, band by band, the columns where the digit has cells.
Step ConfineInStacks(CounterBoard& b, Marks& m, int d, const std::array<Band, 3>& columns) {
    const unsigned all = StackMinicolumns[columns[0]] | StackMinicolumns[columns[1]] << 1 |
                         StackMinicolumns[columns[2]] << 2;
    for (int stack = 0; stack < 3; ++stack) {
        const Minirows inStack = all >> (9 * stack) & 0x1FFu;
        const Minirows kept = Confined[inStack];
        if (kept == 0) return Step::Contradiction;
        if (kept == inStack) continue;
        for (int band = 0; band < 3; ++band) {
            const Minirows inBand = kept >> band;
            const Band keptColumns = (inBand & 1u) | (inBand >> 2 & 2u) | (inBand >> 4 & 4u);
            const Band dropped = ((7u & ~keptColumns) << (3 * stack)) * ColumnBits;
            if ((b.places[d][band] & dropped) == 0) continue;
            DropInBand(b.places[d], band, dropped);
            m.unchecked |= 1u << (3 * d + band);
            m.narrowed |= 1u << band;
            m.columnsUnchecked |= 1u << d;
        }
    }
    return Step::Stuck;
}

// The columns of digit index d: each band's three rows folded onto one word.
// With ConfineStacks, the digit is confined within each stack as well.
template <bool ConfineStacks>
Step CheckColumns(CounterBoard& b, Marks& m, int d) {
    Band once = 0;
    Band twice = 0;
    Band placed = 0;
    std::array<Band, 3> columns{};
    for (int band = 0; band < 3; ++band) {
        const Band cells = b.places[d][band];
        const Band filled = cells & ~b.open[band];
        placed |= (filled | filled >> 9 | filled >> 18) & RowBits;
        const Band r0 = cells & RowBits;
        const Band r1 = cells >> 9 & RowBits;
        const Band r2 = cells >> 18;
        const Band inBand = r0 | r1 | r2;
        twice |= (once & inBand) | (r0 & r1) | (r0 & r2) | (r1 & r2);
        once |= inBand;
        columns[static_cast<std::size_t>(band)] = inBand;
    }
    if (once != RowBits) return Step::Contradiction;
    if (ConfineStacks && ConfineInStacks(b, m, d, columns) == Step::Contradiction) {
        return Step::Contradiction;
    }
    for (Band single = once & ~twice & ~placed; single != 0; single &= single - 1) {
        const int column = std::countr_zero(single);
        int band = 0;
        while ((b.places[d][band] & (ColumnBits << column)) == 0) ++band;
        const Band cell = b.places[d][band] & (ColumnBits << column);
        const Step s = PlaceIfOpen(b, m, 27 * band + std::countr_zero(cell), d);
        if (s != Step::Stuck) return s;
    }
    return Step::Stuck;
}

// Singles and confinements until none is left; false on a contradiction.
template <bool ConfineStacks>
bool Propagate(CounterBoard& b, Marks& m) {
    for (;;) {
        const Step naked = NakedSingles(b, m);
        if (naked == Step::Contradiction) return false;
        if (naked == Step::Progress) continue;
        Step step = Step::Stuck;
        if (m.unchecked != 0) {
            while (m.unchecked != 0 && step == Step::Stuck) {
                const int next = std::countr_zero(m.unchecked);
                m.unchecked &= m.unchecked - 1;
                step = CheckBand(b, m, next / 3, next % 3);
            }
        } else if (m.columnsUnchecked != 0) {
            const int d = std::countr_zero(m.columnsUnchecked);
            m.columnsUnchecked &= m.columnsUnchecked - 1;
            step = CheckColumns<ConfineStacks>(b, m, d);
        } else {
            return true;
        }
        if (step == Step::Contradiction) return false;
    }
}

bool Solved(const CounterBoard& b) {
    return (b.open[0] | b.open[1] | b.open[2]) == 0;
}

int CandidateCount(const CounterBoard& b, int cell) {
    int count = 0;
    for (const Cells& digit : b.places) count += (digit[BandOfCell(cell)] & BitOf(cell)) != 0;
    return count;
}

int OpenPeerCount(const CounterBoard& b, int cell) {
    const Cells& peers = Peers[static_cast<std::size_t>(cell)];
    return std::popcount(peers[0] & b.open[0]) + std::popcount(peers[1] & b.open[1]) +
           std::popcount(peers[2] & b.open[2]);
}

// The open cell to guess at: a cell with two digits left when there is one,
// else the first with the fewest. Among cells with two digits the plain
// search takes the first, the quick one the cell with the most open peers,
// whose guesses settle the most cells and so leave the smallest tree.
template <bool MostOpenPeers>
int BranchCell(const CounterBoard& b) {
    int best = -1;
    int most = -1;
    Cells once{};
    Cells twice{};
    Cells thrice{};
    for (const Cells& digit : b.places) {
        for (std::size_t k = 0; k < once.size(); ++k) {
            thrice[k] |= twice[k] & digit[k];
            twice[k] |= once[k] & digit[k];
            once[k] |= digit[k];
        }
    }
    for (int band = 0; band < 3; ++band) {
        for (Band pairs = b.open[band] & twice[band] & ~thrice[band]; pairs != 0;
             pairs &= pairs - 1) {
            const int cell = 27 * band + std::countr_zero(pairs);
            if (!MostOpenPeers) return cell;
            const int peers = OpenPeerCount(b, cell);
            if (peers > most) {
                best = cell;
                most = peers;
            }
        }
    }
    if (best >= 0) return best;
    int fewest = 10;
    for (int band = 0; band < 3; ++band) {
        for (Band open = b.open[band]; open != 0; open &= open - 1) {
            const int cell = 27 * band + std::countr_zero(open);
            const int count = CandidateCount(b, cell);
            if (count < fewest) {
                best = cell;
                fewest = count;
            }
        }
    }
    return best;
}

struct Counting {
    int limit = DefaultSolutionLimit;
    SolutionCount result;
};

// On a solved board each digit's cells are exactly where it stands.
void Record(const CounterBoard& b, Counting& c) {
    if (c.result.count < static_cast<int>(c.result.solutions.size())) {
        CellDigits& grid = c.result.solutions[static_cast<std::size_t>(c.result.count)];
        for (int band = 0; band < 3; ++band) {
            for (int d = 0; d < 9; ++d) {
                for (Band cells = b.places[d][band]; cells != 0; cells &= cells - 1) {
                    grid[static_cast<std::size_t>(27 * band + std::countr_zero(cells))] =
                        static_cast<std::uint8_t>(d + 1);
                }
            }
        }
    }
    ++c.result.count;
}

// A guess: the cell, and the digits (bit d) not yet tried there.
struct Guess {
    int cell;
    unsigned untried;
};

unsigned DigitsAt(const CounterBoard& b, int cell) {
    unsigned digits = 0;
    for (int d = 0; d < 9; ++d) digits |= ((b.places[d][BandOfCell(cell)] & BitOf(cell)) != 0) << d;
    return digits;
}

// Depth first over copies of the board: each guess works on its own copy one
// level down, so nothing needs undoing. Every level fills at least one cell,
// so 81 guesses deep is the most there can be. `start` comes with the marks
// of its givens; a guess brings the marks of its own placement.
template <bool ConfineStacks>
void Search(const CounterBoard& start, Counting& c) {
    std::array<CounterBoard, 82> boards;
    std::array<Guess, 81> guesses;
    boards[0] = start;
    Marks marks = EverythingChanged;
    std::size_t depth = 0;
    for (;;) {
        CounterBoard& b = boards[depth];
        if (Propagate<ConfineStacks>(b, marks)) {
            if (Solved(b)) {
                Record(b, c);
            } else {
                const int cell = BranchCell<ConfineStacks>(b);
                guesses[depth++] = {cell, DigitsAt(b, cell)};
            }
        }
        // The next digit of the deepest guess with one left, on a fresh copy.
        for (;;) {
            if (depth == 0 || c.result.count >= c.limit) return;
            Guess& guess = guesses[depth - 1];
            if (guess.untried == 0) {
                --depth;
                continue;
            }
            const int d = std::countr_zero(guess.untried);
            guess.untried &= guess.untried - 1;
            boards[depth] = boards[depth - 1];
            marks = {};
            if (Place(boards[depth], marks, guess.cell, d)) break;
        }
    }
}

template <bool ConfineStacks>
SolutionCount Count(const CellDigits& cells, int limit) {
    Counting c{std::max(limit, 1), {}};
    CounterBoard b;
    if (!PlaceGivens(b, cells)) return c.result;
    Search<ConfineStacks>(b, c);
    return c.result;
}

// Confining digits within the stacks too finds the same count with far fewer
// guesses on hard boards, but may meet the solutions in another order. Below
// the limit the count is exact and the solutions (none or the only one) do
// not depend on the order; at the limit the count is made again without it,
// so that the solutions come in the order they always came.
SolutionCount CountInSearchOrder(const CellDigits& cells, int limit) {
    const SolutionCount count = Count<true>(cells, limit);
    return count.count < std::max(limit, 1) ? count : Count<false>(cells, limit);
}

// Each path has the whole count inlined into it, so that the AVX2 path's
// instructions reach every helper.
[[gnu::flatten]] SolutionCount CountPortably(const CellDigits& cells, int limit) {
    return CountInSearchOrder(cells, limit);
}

#if KZ_COUNTER_HAS_AVX2_PATH
[[gnu::flatten, gnu::target("avx2,bmi,bmi2,popcnt")]] SolutionCount CountWithAvx2(
    const CellDigits& cells, int limit) {
    return CountInSearchOrder(cells, limit);
}
#endif

}  // namespace

bool CounterPathAvailable(CounterPath path) {
#if KZ_COUNTER_HAS_AVX2_PATH
    if (path == CounterPath::Avx2) {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
               __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
    }
#endif
    return path == CounterPath::Portable;
}

SolutionCount CountSolutionsOn(CounterPath path, const CellDigits& cells, int limit) {
#if KZ_COUNTER_HAS_AVX2_PATH
    if (path == CounterPath::Avx2) return CountWithAvx2(cells, limit);
#endif
    (void)path;
    return CountPortably(cells, limit);
}

SolutionCount CountSolutions(const CellDigits& cells, int limit) {
    static const CounterPath fastest =
        CounterPathAvailable(CounterPath::Avx2) ? CounterPath::Avx2 : CounterPath::Portable;
    return CountSolutionsOn(fastest, cells, limit);
}

CellDigits ReadCellDigits(const Board& t) {
    CellDigits cells{};
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) {
            cells[static_cast<std::size_t>(CounterIndex({x, y}))] =
                static_cast<std::uint8_t>(t.CellValue[x][y]);
        }
    }
    return cells;
}

}  // namespace kz
