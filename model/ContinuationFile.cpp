#include "model/ContinuationFile.h"

#include <array>
#include <climits>

#include "model/BoardSection.h"
#include "model/ModeFromNumber.h"
#include "model/StoredDigit.h"

namespace kz {
namespace {

constexpr int TraceXLine = 40;
constexpr int TraceYLine = 41;
constexpr int TraceValueLine = 42;
constexpr int TraceLenLine = 44;
constexpr int LeftLine = 45;
constexpr int TopLine = 46;
constexpr int BlockModeLine = 48;
constexpr int AnswerModeLine = 49;
constexpr int BlockMapLine = 50;  // digit d of column x is line BlockMapLine + 9(x-1) + (d-1)
constexpr int OptionLine = 132;
constexpr int WireLine = 133;  // slot k <= 36 is line WireLine + k
constexpr int FileNameLine = 170;
constexpr int PathLine = 172;
constexpr int ContinuationMarkLine = 174;
constexpr int ContinuedWireLine = 138;  // slot k >= 37 is line ContinuedWireLine + k
constexpr int FirstWireSlots = 36;
constexpr const char* ContinuedMark = "Cont. DATA";
// No file system gives a file a longer name. Taking no more keeps every file the
// writer makes from a state it has read far below MaxTextFileBytes.
constexpr int MaxFileNameCharacters = 255;
constexpr const char* EndMark = "end DATA";

enum class Taken {
    Always,
    WithTwelfthCharacter,
    WhenZeroOrOne,
    WhenPresent,
};

// One option in the option string: its characters, written right-aligned with
// `pad` in front and cut to the last `count` characters. A value read outside
// min..max leaves the option as it was: the chain searches size their paths by
// the link maxima and the options dialog picks its radio items by the choices.
struct OptionPosition {
    int first;
    int count;
    int Tables::*variable;
    char pad;
    int min;
    int max;
    Taken when;
};

constexpr std::array<OptionPosition, 14> OptionPositions{{
    {1, 1, &Tables::HorizontalLayout, '0', 0, 1, Taken::Always},
    {2, 1, &Tables::HighSensitivity, '0', 0, 1, Taken::Always},
    {3, 1, &Tables::ShowCandidates, '0', 0, 1, Taken::Always},
    {4, 1, &Tables::ShowBlockInfo, '0', 0, 1, Taken::Always},
    {5, 1, &Tables::XcycleGrouping, '0', 0, 1, Taken::Always},
    {6, 1, &Tables::XcycleHideRedundant, '0', 0, 1, Taken::Always},
    {7, 2, &Tables::XcycleMaxLinks, '0', 4, 18, Taken::Always},
    {9, 1, &Tables::WazaHRank7, '0', 0, 1, Taken::Always},
    {10, 1, &Tables::InitialCountRange, '0', 0, 1, Taken::Always},
    {11, 1, &Tables::WazaLChoice, '0', 0, 3, Taken::Always},
    {12, 1, &Tables::NiceLoopHideRedundant, '0', 0, 1, Taken::WithTwelfthCharacter},
    // 0 is the value of a program that never had the options dialog confirmed.
    {13, 2, &Tables::NiceLoopMaxLinks, '0', 0, 18, Taken::WithTwelfthCharacter},
    {15, 1, &Tables::UniformInitial, '0', 0, 1, Taken::WhenZeroOrOne},
    {16, 3, &Tables::EstimatedMinutes, ' ', INT_MIN, INT_MAX, Taken::WhenPresent},
}};

// Range of each WireRec field, in the record's order.
constexpr std::array<std::array<int, 2>, 8> WireFieldRanges{
    {{1, 9}, {1, 9}, {1, 9}, {1, 9}, {1, 9}, {1, 3}, {1, 3}, {1, 2}}};

std::string DigitLine(const std::array<std::int8_t, TraceSlots + 1>& entries) {
    std::string line;
    for (int k = 1; k <= TraceCapacity; ++k) line += DigitCharacter(entries[k]);
    return line;
}

std::string OptionString(const Tables& t) {
    std::string options;
    for (const OptionPosition& p : OptionPositions) {
        const std::string value = std::string(p.count, p.pad) + std::to_string(t.*p.variable);
        options += value.substr(value.size() - static_cast<std::size_t>(p.count));
    }
    return options;
}

std::string WireLineText(const Tables& t, int slot) {
    std::string line(1, DigitCharacter(t.WireUsed[slot]));
    if (t.WireUsed[slot] == 0) return line;
    const WireRecord& w = t.WireRec[slot];
    for (int field : {w.FromX, w.FromY, w.ToX, w.ToY, w.Colour, w.LineStyle, w.LineWidth, w.Shape})
        line += DigitCharacter(field);
    return line;
}

bool AnyContinuedWire(const Tables& t) {
    for (int slot = FirstWireSlots + 1; slot <= WireSlots; ++slot) {
        if (t.WireUsed[slot] != 0) return true;
    }
    return false;
}

// PanelSize: a value outside 3..6 gives 4.
bool TakePanelSize(Tables& t, FieldReader& r) {
    const std::optional<int> size = r.Number(PanelSizeLine);
    if (!size) return false;
    t.PanelSize = *size >= 3 && *size <= 6 ? *size : 4;
    return true;
}

// A length outside 0..TraceCapacity cannot come from the program and leaves no
// usable trace, so it reads as an empty trace and the reading goes on. Entries
// are read only up to the length, which keeps every index inside the trace
// arrays; a trace line shorter than the length stops the reading at the missing
// digit. An entry digit out of its range keeps the entry's previous value.
bool TakeTrace(Tables& t, FieldReader& r) {
    const std::optional<int> length = r.Number(TraceLenLine);
    if (!length) return false;
    const int n = *length >= 0 && *length <= TraceCapacity ? *length : 0;
    for (int k = 1; k <= n; ++k) {
        const std::optional<int> x = r.Digit(TraceXLine, k);
        if (!x) return false;
        if (*x >= 1) t.TraceX[k] = StoredDigit(*x);
        const std::optional<int> y = r.Digit(TraceYLine, k);
        if (!y) return false;
        if (*y >= 1) t.TraceY[k] = StoredDigit(*y);
        const std::optional<int> value = r.Digit(TraceValueLine, k);
        if (!value) return false;
        t.TraceValue[k] = StoredDigit(*value);
    }
    t.TraceLen = n;
    return true;
}

bool TakeWindow(FieldReader& r, WindowPlacement& window) {
    window.left = r.Number(LeftLine);
    if (!window.left) return false;
    window.top = r.Number(TopLine);
    return window.top.has_value();
}

// A number that no mode has reads as None, the mode every new board starts
// with, so the program never holds a mode it has no display for. The View
// menu's marks follow the modes; ShownAsIs leaves the block group without one.
bool TakeModes(Tables& t, FieldReader& r) {
    const std::optional<int> block = r.Number(BlockModeLine);
    if (!block) return false;
    t.BlockMode = ModeFromNumber(*block, BlockModes).value_or(BlockMode::None);
    MarkModes(t);
    const std::optional<int> answer = r.Number(AnswerModeLine);
    if (!answer) return false;
    t.AnswerMode = ModeFromNumber(*answer, AnswerModes).value_or(AnswerMode::None);
    MarkModes(t);
    return true;
}

// Every digit is a valid block value: the colours cover 0..9.
bool TakeBlockMap(Tables& t, FieldReader& r) {
    for (int x = 1; x <= 9; ++x) {
        for (int d = 1; d <= 9; ++d) {
            for (int y = 1; y <= 9; ++y) {
                const std::optional<int> digit = r.Digit(BlockMapLine + 9 * (x - 1) + (d - 1), y);
                if (!digit) return false;
                t.BaseBlockMap[d][x][y] = *digit;
            }
        }
    }
    return true;
}

bool IsTaken(const OptionPosition& p, std::string_view options) {
    switch (p.when) {
        case Taken::Always:
            return true;
        case Taken::WithTwelfthCharacter:
            return CharacterCount(options) >= 12;
        case Taken::WhenZeroOrOne: {
            const std::string_view c = Characters(options, p.first, 1);
            return c == "0" || c == "1";
        }
        case Taken::WhenPresent:
            return CharacterCount(options) >= p.first;
    }
    return false;
}

bool TakeOptions(Tables& t, FieldReader& r) {
    std::string options(r.Line(OptionLine));
    if (CharacterCount(options) <= 1) options += DefaultOptionString;
    for (const OptionPosition& p : OptionPositions) {
        if (!IsTaken(p, options)) continue;
        const std::optional<int> value =
            r.Integer(OptionLine, Characters(options, p.first, p.count));
        if (!value) return false;
        if (*value >= p.min && *value <= p.max) t.*p.variable = *value;
    }
    return true;
}

// A used slot is read whole before any of it is stored, and only a record whose
// every field is in its range is taken; one with a field out of range is read as
// a free slot, because the link dialog and the searches index the board by its
// cells. A slot a conversion stops in keeps its previous state.
bool TakeWire(Tables& t, FieldReader& r, int slot, int line) {
    const std::optional<int> used = r.Digit(line, 1);
    if (!used) return false;
    std::array<int, 8> fields{};
    bool inRange = true;
    for (int i = 0; i < 8 && *used != 0; ++i) {
        const std::optional<int> field = r.Digit(line, i + 2);
        if (!field) return false;
        fields[i] = *field;
        inRange = inRange && *field >= WireFieldRanges[i][0] && *field <= WireFieldRanges[i][1];
    }
    t.WireUsed[slot] = StoredDigit(inRange ? *used : 0);
    if (*used != 0 && inRange) {
        t.WireRec[slot] = {StoredDigit(fields[0]), StoredDigit(fields[1]), StoredDigit(fields[2]),
                           StoredDigit(fields[3]), StoredDigit(fields[4]), StoredDigit(fields[5]),
                           StoredDigit(fields[6]), StoredDigit(fields[7])};
    }
    return true;
}

bool TakeWires(Tables& t, FieldReader& r, int firstSlot, int lastSlot, int lineBase) {
    for (int slot = firstSlot; slot <= lastSlot; ++slot) {
        if (!TakeWire(t, r, slot, lineBase + slot)) return false;
    }
    return true;
}

bool TakeNamesAndContinuedWires(Tables& t, FieldReader& r) {
    t.CurrentFileName = Characters(r.Line(FileNameLine), 1, MaxFileNameCharacters);
    t.CurrentPath = r.Line(PathLine);
    if (r.Line(ContinuationMarkLine) == ContinuedMark)
        return TakeWires(t, r, FirstWireSlots + 1, WireSlots, ContinuedWireLine);
    for (int slot = FirstWireSlots + 1; slot <= WireSlots; ++slot) t.WireUsed[slot] = 0;
    return true;
}

}  // namespace

std::vector<std::string> ContinuationLines(const Tables& t, Point window) {
    std::vector<std::string> lines{ContinuationTag};
    AppendBoardSection(t, lines);
    lines.insert(lines.end(), {"", "Trace Data", DigitLine(t.TraceX), DigitLine(t.TraceY),
                               DigitLine(t.TraceValue), "", std::to_string(t.TraceLen),
                               std::to_string(window.x), std::to_string(window.y), "Manual Data",
                               std::to_string(static_cast<int>(t.BlockMode)),
                               std::to_string(static_cast<int>(t.AnswerMode))});
    for (int x = 1; x <= 9; ++x) {
        for (int d = 1; d <= 9; ++d) {
            std::string line;
            for (int y = 1; y <= 9; ++y) line += DigitCharacter(t.BaseBlockMap[d][x][y]);
            lines.push_back(line);
        }
    }
    lines.insert(lines.end(), {"オプションパラメータ", OptionString(t), "Wire情報"});
    for (int slot = 1; slot <= FirstWireSlots; ++slot) lines.push_back(WireLineText(t, slot));
    const bool continued = AnyContinuedWire(t);
    lines.insert(lines.end(), {t.CurrentFileName, "", SettingsFileName, "",
                               continued ? ContinuedMark : EndMark});
    if (!continued) return lines;
    for (int slot = FirstWireSlots + 1; slot <= WireSlots; ++slot)
        lines.push_back(WireLineText(t, slot));
    lines.insert(lines.end(), {"", EndMark});
    return lines;
}

ContinuationTakeOver TakeOverContinuation(Tables& t, const std::vector<std::string>& lines) {
    ContinuationTakeOver out;
    FieldReader r(lines);
    if (r.Line(0) != ContinuationTag) {
        out.result.status = TakeOverStatus::NotTagged;
        return out;
    }
    if (!TakePanelSize(t, r)) {
        out.result = r.Stopped();
        return out;
    }
    // The trace replays moves onto the board it was recorded on. A reading that
    // stops inside the board or the trace leaves a board the old trace does not
    // belong to, and a back trace would write its moves over the new cells, so
    // the trace is emptied.
    if (!TakeOverBoard(t, r) || !TakeTrace(t, r)) {
        t.TraceLen = 0;
        out.result = r.Stopped();
        return out;
    }
    const bool done = TakeWindow(r, out.window) && TakeModes(t, r) && TakeBlockMap(t, r) &&
                      TakeOptions(t, r) && TakeWires(t, r, 1, FirstWireSlots, WireLine) &&
                      TakeNamesAndContinuedWires(t, r);
    if (!done) out.result = r.Stopped();
    return out;
}

}  // namespace kz
