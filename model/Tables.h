// The program-wide state of the workbench: the board (model/Board.h) and the
// session around it (trace, cursor, display modes, options, files, the random
// generator), in one Tables record that each procedure receives explicitly.
// Tables are 1-based and indexed as the board's are.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "model/Board.h"
#include "model/Modes.h"
#include "model/PuzzleCollection.h"

namespace kz {

inline constexpr int TraceSlots = 300;
inline constexpr int TraceCapacity = 299;
inline constexpr int CellUnit = 16;
inline constexpr int BoardLeft = 175;
inline constexpr int BoardTop = 15;
inline constexpr int DigitColumnBase = 22;
inline constexpr int BannerRowBase = 1;
inline constexpr int OptionCopyCount = 15;

// Pixel geometry of one link in the main window's client area.
struct WireGeometry {
    std::int16_t X1 = 0;
    std::int16_t Y1 = 0;
    std::int16_t X2 = 0;
    std::int16_t Y2 = 0;
    std::int16_t ArcLeft = 0;
    std::int16_t ArcTop = 0;
    std::int16_t ArcRight = 0;
    std::int16_t ArcBottom = 0;
};

// What the current full redraw repaints: the board only, or the whole window
// frame first (which also removes the answer banner).
enum class RedrawRequest {
    None,
    Redraw,
    RedrawAll,
};

struct Tables : Board {
    // Pixel geometry of the links, slots 1..WireSlots.
    std::array<WireGeometry, WireSlots + 1> WireGeom{};

    // Move trace: entries 1..TraceCapacity are used, slot 300 is never written.
    std::array<std::int8_t, TraceSlots + 1> TraceX{};
    std::array<std::int8_t, TraceSlots + 1> TraceY{};
    std::array<std::int8_t, TraceSlots + 1> TraceValue{};
    int TraceLen = 0;

    // Cursor and the cell selected before the last left click.
    int CursorX = 0;
    int CursorY = 0;
    int AnchorX = 0;
    int AnchorY = 0;

    // Display modes.
    kz::BlockMode BlockMode = kz::BlockMode::None;
    kz::AnswerMode AnswerMode = kz::AnswerMode::None;
    int AnswerCheckShown = 0;
    int GridDark = 1;
    kz::RedrawRequest RedrawRequest = kz::RedrawRequest::None;
    // The View menu's radio marks: the modes as the user chose them, empty for
    // a group without a mark. The passing state ShownAsIs and the modes set for a while inside
    // searches leave them alone.
    std::optional<kz::BlockMode> BlockModeMark = kz::BlockMode::None;
    std::optional<kz::AnswerMode> AnswerModeMark = kz::AnswerMode::None;

    // Rating state.
    int EstimatedMinutes = NoEstimate;
    std::string RatingCode;
    int RankCorrection = 1;

    // Geometry.
    int PanelSize = 0;
    int CellSize = 0;

    // Files and folders.
    std::string AppDir;
    std::string CurrentFileName;
    std::string CurrentPath;
    // The puzzle collection opened last (no puzzles when none is open) and the
    // index of its puzzle that was last made the question.
    PuzzleCollection Collection;
    std::size_t CollectionPosition = 0;

    // Options.
    int ShowCandidates = 0;
    int ShowBlockInfo = 0;
    int HorizontalLayout = 0;
    int HighSensitivity = 0;
    int WazaLChoice = 0;
    int WazaHRank7 = 0;
    int InitialCountRange = 0;
    int UniformInitial = 0;
    int XcycleGrouping = 0;
    int XcycleHideRedundant = 0;
    int XcycleMaxLinks = 0;
    int NiceLoopHideRedundant = 0;
    int NiceLoopMaxLinks = 0;

    // What the options dialog edits instead of the live options, 1-based.
    std::array<int, OptionCopyCount + 1> OptionCopies{};

    // Choices of the cell colouring dialog.
    int ColourDigit = 0;
    int ColourEmpty = 0;
    int ColourBivalue = 0;
    int ColourBoth = 0;

    // Choices of the unit analysis dialog: kind 1 row, 2 column, 3 box.
    int UnitKind = 0;
    int UnitIndex = 0;

    // Working variables of the link wiring dialog: the slots of the link of the
    // chosen digit and of any link between the anchor and the cursor cell (the
    // highest, 0 for none), the lowest free slot (0 when full), and the choices.
    int WireDlgMatch = 0;
    int WireDlgPath = 0;
    int WireDlgFree = 0;
    int WireDlgDigit = 0;
    int WireDlgColour = 0;
    int WireDlgStyle = 0;
    int WireDlgWidth = 0;
    int WireDlgShape = 0;

    // Generator behind RandomBelow / ReseedRandom (model/Random.h).
    std::mt19937 Random{};
    std::uint64_t RandomSeed = 0;
    bool RandomSeedFixed = false;
    std::uint64_t ReseedCount = 0;
};

// The option values of the first activation, before the settings file is read.
void SetStartupOptions(Tables& t);

// Moves the View menu's radio marks to the current BlockMode and AnswerMode.
void MarkModes(Tables& t);

// What a new or transformed board starts with: an empty trace, no blocks and no
// moves shown (with their menu marks), no file name, no pending redraw request,
// ranks 0 and the cursor on (5, 5).
void ResetWorkState(Tables& t);

// "全て新規": clears the board, trace and links, resets the modes and puts the
// cursor on (5, 5). Leaves the technique map, the move list, the options and the
// estimate alone.
void ResetAll(Tables& t);

}  // namespace kz
