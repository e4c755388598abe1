#include <gtest/gtest.h>

#include "model/ContinuationFile.h"
#include "model/TextLines.h"
#include "model/Trace.h"
#include "support/SessionTables.h"

namespace kz {
namespace {

using testing::StartupTables;

using Lines = std::vector<std::string>;

void PutWire(Tables& t, int slot, int digit, WireRecord rec) {
    t.WireUsed[slot] = static_cast<std::int8_t>(digit);
    t.WireRec[slot] = rec;
}

// A state in which every saved field differs from the start-up values.
Tables RichState() {
    Tables t = StartupTables();
    t.PanelSize = 5;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            t.InitialSet[x][y] = (x + y) % 4 == 0 ? 1 : 0;
            t.CellValue[x][y] = t.InitialSet[x][y] ? (x * y) % 9 + 1 : 0;
            t.CheckMark[x][y] = (x + 2 * y) % 5;
            for (int d = 1; d <= 9; ++d) t.BaseBlockMap[d][x][y] = (d + x * y) % 8;
        }
    }
    for (int k = 1; k <= 40; ++k) {
        const int x = k % 9 + 1, y = (k / 9) % 9 + 1;
        if (t.InitialSet[x][y]) continue;
        t.CellValue[x][y] = k % 10;
        TraceRecord(t, x, y, k % 10);
    }
    t.BlockMode = BlockMode::Manual;
    t.AnswerMode = AnswerMode::AllMoves;
    t.HorizontalLayout = 1;
    t.HighSensitivity = 1;
    t.ShowCandidates = 1;
    t.ShowBlockInfo = 0;
    t.XcycleGrouping = 0;
    t.XcycleHideRedundant = 0;
    t.XcycleMaxLinks = 17;
    t.WazaHRank7 = 1;
    t.InitialCountRange = 1;
    t.WazaLChoice = 3;
    t.NiceLoopHideRedundant = 1;
    t.NiceLoopMaxLinks = 6;
    t.UniformInitial = 1;
    t.EstimatedMinutes = 42;
    PutWire(t, 1, 5, {1, 1, 3, 1, 1, 1, 1, 2});
    PutWire(t, 36, 9, {9, 9, 1, 1, 9, 3, 3, 1});
    t.CurrentFileName = "問題～１.daw";
    return t;
}

void ExpectSameState(const Tables& a, const Tables& b) {
    EXPECT_EQ(a.PanelSize, b.PanelSize);
    EXPECT_EQ(a.CellValue, b.CellValue);
    EXPECT_EQ(a.InitialSet, b.InitialSet);
    EXPECT_EQ(a.CheckMark, b.CheckMark);
    EXPECT_EQ(a.BaseBlockMap, b.BaseBlockMap);
    EXPECT_EQ(a.TraceX, b.TraceX);
    EXPECT_EQ(a.TraceY, b.TraceY);
    EXPECT_EQ(a.TraceValue, b.TraceValue);
    EXPECT_EQ(a.TraceLen, b.TraceLen);
    EXPECT_EQ(std::tuple(a.BlockMode, a.AnswerMode), std::tuple(b.BlockMode, b.AnswerMode));
    EXPECT_EQ(std::tuple(a.HorizontalLayout, a.HighSensitivity, a.ShowCandidates, a.ShowBlockInfo,
                         a.XcycleGrouping, a.XcycleHideRedundant, a.XcycleMaxLinks, a.WazaHRank7,
                         a.InitialCountRange, a.WazaLChoice, a.NiceLoopHideRedundant,
                         a.NiceLoopMaxLinks, a.UniformInitial, a.EstimatedMinutes),
              std::tuple(b.HorizontalLayout, b.HighSensitivity, b.ShowCandidates, b.ShowBlockInfo,
                         b.XcycleGrouping, b.XcycleHideRedundant, b.XcycleMaxLinks, b.WazaHRank7,
                         b.InitialCountRange, b.WazaLChoice, b.NiceLoopHideRedundant,
                         b.NiceLoopMaxLinks, b.UniformInitial, b.EstimatedMinutes));
    EXPECT_EQ(a.WireUsed, b.WireUsed);
    for (int slot = 1; slot <= WireSlots; ++slot) {
        if (a.WireUsed[slot] == 0) continue;
        const WireRecord& p = a.WireRec[slot];
        const WireRecord& q = b.WireRec[slot];
        EXPECT_EQ(
            std::tuple(p.FromX, p.FromY, p.ToX, p.ToY, p.Colour, p.LineStyle, p.LineWidth, p.Shape),
            std::tuple(q.FromX, q.FromY, q.ToX, q.ToY, q.Colour, q.LineStyle, q.LineWidth, q.Shape))
            << "slot " << slot;
    }
    EXPECT_EQ(a.CurrentFileName, b.CurrentFileName);
}

TEST(ContinuationFile, RoundTripWithAndWithoutContinuedLinks) {
    for (const bool continued : {false, true}) {
        Tables saved = RichState();
        if (continued) {
            PutWire(saved, 37, 4, {2, 3, 2, 8, 4, 2, 2, 2});
            PutWire(saved, 150, 1, {5, 5, 6, 6, 1, 1, 1, 1});
        }
        const Lines written = ContinuationLines(saved, {30, 40});
        EXPECT_EQ(written.size(), continued ? 291u : 175u);
        EXPECT_EQ(written[174], continued ? "Cont. DATA" : "end DATA");
        EXPECT_EQ(written.back(), "end DATA");
        const TextFile file = TextFileFromBytes(TextFileBytes(written), ContinuationMaxLines);
        ASSERT_EQ(file.status, TextFileStatus::Read);
        EXPECT_EQ(file.lines.size(), continued ? 292u : 176u);

        Tables t = StartupTables();
        t.WireUsed[100] = 3;
        const ContinuationTakeOver taken = TakeOverContinuation(t, file.lines);
        EXPECT_EQ(taken.result.status, TakeOverStatus::Done);
        if (!continued) saved.WireUsed[100] = 0;
        ExpectSameState(saved, t);
        EXPECT_EQ(taken.window.left, 30);
        EXPECT_EQ(taken.window.top, 40);
        EXPECT_EQ(t.CurrentPath, SettingsFileName);

        const int x = t.TraceX[t.TraceLen], y = t.TraceY[t.TraceLen];
        TraceBack(saved);
        TraceBack(t);
        EXPECT_EQ(t.CellValue[x][y], saved.CellValue[x][y]) << "Backspace works after reading";
    }
}

TEST(ContinuationFile, WritesTheExactBytes) {
    Tables t = StartupTables();
    t.CellValue[2][1] = 6;
    t.TraceLen = 1;
    t.TraceX[1] = 2;
    t.TraceY[1] = 1;
    t.TraceValue[1] = 6;
    t.BaseBlockMap[1][1][9] = 1;
    t.EstimatedMinutes = 7;
    PutWire(t, 2, 5, {1, 1, 3, 1, 1, 1, 1, 2});
    t.CurrentFileName = "a.daw";
    auto repeat = [](const std::string& line, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += line;
        return text;
    };
    const std::string zeros = "000000000\r";
    const std::string traceZeros(298, '0');
    const std::string expected =
        "Kazumado-WireDataFile\r\r\r\x89\xe6\x96\xca\x83\x54\x83\x43\x83\x59\r4\r\r"
        "\x90\x94\x92\x6c\x83\x66\x81\x5b\x83\x5e\r060000000\r" +
        repeat(zeros, 8) +
        "\r\x83\x43\x83\x6a\x83\x56\x83\x83\x83\x8b\x83\x5a\x83\x62\x83\x67\x83\x66\x81\x5b\x83\x5e"
        "\r" +
        repeat(zeros, 9) + "\rCheck\x83\x66\x81\x5b\x83\x5e\r" + repeat(zeros, 9) +
        "\rTrace Data\r2" + traceZeros + "\r1" + traceZeros + "\r6" + traceZeros +
        "\r\r1\r-8\r1200\rManual Data\r0\r0\r000000001\r" + repeat(zeros, 80) +
        "\x83\x49\x83\x76\x83\x56\x83\x87\x83\x93\x83\x70\x83\x89\x83\x81\x81\x5b\x83\x5e\r"
        "000111080001080  7\rWire\x8f\xee\x95\xf1\r0\r511311112\r" +
        repeat("0\r", 34) + "a.daw\r\rKazumadoWK.INI\r\rend DATA\r\r\n";
    EXPECT_EQ(TextFileBytes(ContinuationLines(t, {-8, 1200})), expected);
}

// The options as one comparable value.
using Options = std::array<int, 14>;

auto OptionFields(Tables& t) {
    return std::tie(t.HorizontalLayout, t.HighSensitivity, t.ShowCandidates, t.ShowBlockInfo,
                    t.XcycleGrouping, t.XcycleHideRedundant, t.XcycleMaxLinks, t.WazaHRank7,
                    t.InitialCountRange, t.WazaLChoice, t.NiceLoopHideRedundant, t.NiceLoopMaxLinks,
                    t.UniformInitial, t.EstimatedMinutes);
}

Options OptionsOf(Tables& t) {
    return std::apply([](auto... v) { return Options{v...}; }, OptionFields(t));
}

TEST(ContinuationFile, OptionString) {
    // Values before reading; each differs from what the cases read.
    const Options before{1, 1, 0, 0, 0, 0, 5, 1, 0, 2, 1, 9, 1, 555};
    const struct {
        const char* what;
        std::string line;
        Options after;
        std::optional<std::string> stoppedAt;
    } cases[] = {
        {"all 18", "101010161131010 12", {1, 0, 1, 0, 1, 0, 16, 1, 1, 3, 1, 1, 0, 12}, {}},
        {"empty: default for 1-11", "", {0, 0, 1, 1, 1, 1, 8, 0, 1, 0, 1, 9, 1, 555}, {}},
        {"one character in front of the default: shifted, and 13-14 missing",
         "1",
         {1, 0, 0, 1, 1, 1, 10, 1, 0, 1, 0, 9, 1, 555},
         ""},
        {"eleven", "00000004000", {0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 1, 9, 1, 555}, {}},
        {"fourteen", "00000004000018", {0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 18, 1, 555}, {}},
        {"15 not 0 or 1", "000000040000187", {0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 18, 1, 555}, {}},
        {"15 taken", "000000040000180", {0, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 18, 0, 555}, {}},
        {"out of range keeps the option",
         "270000992975193999",
         {1, 1, 0, 0, 0, 0, 5, 1, 0, 2, 1, 9, 1, 999},
         {}},
        {"not a digit", "10x111080000000999", {1, 0, 0, 0, 0, 0, 5, 1, 0, 2, 1, 9, 1, 555}, "x"},
        {"16-18 not a number",
         "000111080000000 7 ",
         {0, 0, 0, 1, 1, 1, 8, 0, 0, 0, 0, 0, 0, 555},
         " 7 "},
    };
    for (const auto& c : cases) {
        Lines lines = ContinuationLines(StartupTables(), {});
        lines[132] = c.line;
        Tables t = StartupTables();
        std::apply([&](auto... v) { OptionFields(t) = std::tuple(v...); }, before);
        const ContinuationTakeOver taken = TakeOverContinuation(t, lines);
        EXPECT_EQ(OptionsOf(t), c.after) << c.what;
        EXPECT_EQ(taken.result.status == TakeOverStatus::NotAnInteger, c.stoppedAt.has_value())
            << c.what;
        EXPECT_EQ(taken.result.badText, c.stoppedAt.value_or("")) << c.what;
    }
}

TEST(ContinuationFile, TraceLengthsThatCannotIndexTheTrace) {
    const std::string nines(TraceCapacity, '9');
    const struct {
        const char* what;
        std::string length;
        std::string xLine;
        int traceLen;
        std::optional<std::string> stoppedAt;
    } cases[] = {
        {"the whole trace", "299", nines, 299, {}},
        {"above the capacity reads as empty", "300", nines, 0, {}},
        {"negative reads as empty", "-1", nines, 0, {}},
        {"longer than its line stops at the missing digit and empties it", "5", "999", 0, ""},
        {"a digit 0 keeps the entry", "3", "909", 3, {}},
    };
    for (const auto& c : cases) {
        Lines lines = ContinuationLines(StartupTables(), {});
        lines[40] = c.xLine;
        lines[41] = nines;
        lines[42] = nines;
        lines[44] = c.length;
        Tables t = StartupTables();
        t.TraceLen = 7;
        t.TraceX[2] = 4;
        const ContinuationTakeOver taken = TakeOverContinuation(t, lines);
        EXPECT_EQ(t.TraceLen, c.traceLen) << c.what;
        EXPECT_EQ(taken.result.badText, c.stoppedAt.value_or("")) << c.what;
        EXPECT_EQ(taken.result.status == TakeOverStatus::NotAnInteger, c.stoppedAt.has_value());
    }
    Lines lines = ContinuationLines(StartupTables(), {});
    lines[40] = "909";
    lines[44] = "3";
    Tables t = StartupTables();
    t.TraceX[2] = 4;
    TakeOverContinuation(t, lines);
    EXPECT_EQ((std::array{t.TraceX[1], t.TraceX[2], t.TraceX[3]}),
              (std::array<std::int8_t, 3>{9, 4, 9}));
}

TEST(ContinuationFile, LinkLines) {
    const struct {
        const char* what;
        std::string line;
        int used;
        std::optional<std::string> stoppedAt;
    } cases[] = {
        {"a used slot", "411311112", 4, {}},
        {"a free slot, whatever follows", "0abc", 0, {}},
        {"a cell outside the board frees the slot", "401311112", 0, {}},
        {"a line style of 4 frees the slot", "411311412", 0, {}},
        {"a shape of 3 frees the slot", "411311113", 0, {}},
        {"a short line keeps the old slot", "41131111", 2, ""},
        {"an empty line", "", 2, ""},
    };
    for (const auto& c : cases) {
        Lines lines = ContinuationLines(StartupTables(), {});
        lines[134] = c.line;
        Tables t = StartupTables();
        PutWire(t, 1, 2, {5, 5, 6, 6, 1, 1, 1, 1});
        const ContinuationTakeOver taken = TakeOverContinuation(t, lines);
        EXPECT_EQ(t.WireUsed[1], c.used) << c.what;
        EXPECT_EQ(taken.result.badText, c.stoppedAt.value_or("")) << c.what;
        EXPECT_EQ(taken.result.status == TakeOverStatus::NotAnInteger, c.stoppedAt.has_value());
        const WireRecord& rec = t.WireRec[1];
        if (c.used == 4) {
            EXPECT_EQ(std::tuple(rec.FromX, rec.Shape), std::tuple(std::int8_t{1}, std::int8_t{2}));
        } else {
            EXPECT_EQ(rec.FromX, 5) << c.what << ": the record is not touched";
        }
    }
}

TEST(ContinuationFile, WindowPositionIsReadAsStored) {
    for (const Point stored : {Point{1500, 900}, Point{-30, -1}, Point{99999, 0}}) {
        Tables t = StartupTables();
        const ContinuationTakeOver taken =
            TakeOverContinuation(t, ContinuationLines(StartupTables(), stored));
        EXPECT_EQ(taken.window.left, stored.x);
        EXPECT_EQ(taken.window.top, stored.y);
    }
}

TEST(ContinuationFile, ViewMenuMarksFollowTheModes) {
    const struct {
        std::string block, answer;
        std::optional<BlockMode> blockMark;
        std::optional<AnswerMode> answerMark;
    } cases[] = {{"3", "2", BlockMode::Manual, AnswerMode::AllMoves},
                 {"6", "1", std::nullopt, AnswerMode::FirstMove},
                 {"0", "-4", BlockMode::None, AnswerMode::None}};
    for (const auto& c : cases) {
        Lines lines = ContinuationLines(StartupTables(), {});
        lines[48] = c.block;
        lines[49] = c.answer;
        Tables t = StartupTables();
        TakeOverContinuation(t, lines);
        EXPECT_EQ(std::pair(t.BlockModeMark, t.AnswerModeMark),
                  std::pair(c.blockMark, c.answerMark))
            << c.block << " " << c.answer;
    }
}

TEST(ContinuationFile, AModeNumberNoModeHasReadsAsNone) {
    const Lines saved = ContinuationLines(RichState(), {30, 40});
    const struct {
        int line;
        const char* number;
        const char* written;
    } cases[] = {
        {48, "0", "0"}, {48, "1", "1"},  {48, "2", "2"},  {48, "3", "3"},  {48, "6", "6"},
        {48, "4", "0"}, {48, "5", "0"},  {48, "7", "0"},  {48, "-1", "0"}, {48, "99", "0"},
        {49, "0", "0"}, {49, "1", "1"},  {49, "2", "2"},  {49, "3", "0"},  {49, "4", "0"},
        {49, "6", "0"}, {49, "-1", "0"}, {49, "99", "0"},
    };
    for (const auto& c : cases) {
        Lines lines = saved;
        lines[c.line] = c.number;
        Tables t = StartupTables();
        t.BlockMode = BlockMode::Technique;
        t.AnswerMode = AnswerMode::FirstMove;
        const ContinuationTakeOver taken = TakeOverContinuation(t, lines);
        EXPECT_EQ(taken.result.status, TakeOverStatus::Done) << c.line << ": " << c.number;
        Lines expected = saved;
        expected[c.line] = c.written;
        EXPECT_EQ(ContinuationLines(t, {30, 40}), expected)
            << c.line << ": " << c.number << ", and every other line as it was";
    }
}

TEST(ContinuationFile, PanelSizeOutsideThreeToSixReadsAsFour) {
    for (const auto& [text, size] : {std::pair{"3", 3}, {"6", 6}, {"7", 4}, {"2", 4}, {"-5", 4}}) {
        Lines lines = ContinuationLines(StartupTables(), {});
        lines[4] = text;
        Tables t = StartupTables();
        t.PanelSize = 5;
        TakeOverContinuation(t, lines);
        EXPECT_EQ(t.PanelSize, size) << text;
    }
}

TEST(ContinuationFile, ABadCharacterMidwayKeepsWhatCameBefore) {
    const Tables saved = RichState();
    Lines lines = ContinuationLines(saved, {30, 40});
    lines[50 + 9 * 4] = "0000#0000";  // column 5, digit 1
    Tables t = StartupTables();
    const ContinuationTakeOver taken = TakeOverContinuation(t, lines);
    EXPECT_EQ(taken.result.status, TakeOverStatus::NotAnInteger);
    EXPECT_EQ(taken.result.badText, "#");
    EXPECT_EQ(t.CellValue, saved.CellValue);
    EXPECT_EQ(t.TraceLen, saved.TraceLen);
    EXPECT_EQ(taken.window.top, 40);
    EXPECT_EQ(t.BlockMode, BlockMode::Manual);
    EXPECT_EQ(t.BaseBlockMap[9][4][9], saved.BaseBlockMap[9][4][9]) << "column 4 was read";
    EXPECT_EQ(t.BaseBlockMap[1][5][4], 0) << "read up to the bad character";
    EXPECT_EQ(t.BaseBlockMap[1][5][1], 0);
    EXPECT_EQ(t.XcycleMaxLinks, 8) << "options come after the block map";
    EXPECT_EQ(t.WireUsed[1], 0);
    EXPECT_EQ(t.CurrentFileName, "");
}

TEST(ContinuationFile, AStopInsideTheBoardEmptiesTheOldTrace) {
    Lines lines = ContinuationLines(RichState(), {30, 40});
    lines[6 + 4] = "12x000000";  // row 4 of the digits
    Tables t = StartupTables();
    t.CellValue[1][9] = 6;
    TraceRecord(t, 1, 9, 6);
    const ContinuationTakeOver taken = TakeOverContinuation(t, lines);
    EXPECT_EQ(taken.result.status, TakeOverStatus::NotAnInteger);
    EXPECT_EQ(t.TraceLen, 0) << "the old trace does not belong to the half-read board";
}

TEST(ContinuationFile, OnlyTheWholeTagLineIsAccepted) {
    for (const Lines& lines : {Lines{}, Lines{"Kazumado-WireDataFile "},
                               Lines{"数独Working環境File", "", "", "", "5"}}) {
        Tables t = StartupTables();
        t.CellValue[4][4] = 8;
        const ContinuationTakeOver taken = TakeOverContinuation(t, lines);
        EXPECT_EQ(taken.result.status, TakeOverStatus::NotTagged);
        EXPECT_FALSE(taken.window.left.has_value());
        EXPECT_EQ(t.CellValue[4][4], 8);
        EXPECT_EQ(t.PanelSize, 4);
    }
}

TEST(ContinuationFile, AFileNameIsAtMostAsLongAsAnyFileSystemAllows) {
    Tables saved = StartupTables();
    saved.CurrentFileName = std::string(100, 'a') + std::string(200, 'x');
    for (int i = 0; i < 100; ++i) saved.CurrentFileName += "数";
    Tables t = StartupTables();
    TakeOverContinuation(t, ContinuationLines(saved, {}));
    EXPECT_EQ(t.CurrentFileName, std::string(100, 'a') + std::string(155, 'x'));
}

}  // namespace
}  // namespace kz
