// The program-wide state of the workbench: the board (model/Board.h) and the
// session around it (trace, cursor, display modes, options, files), in one
// Tables record that each procedure receives explicitly.
// Tables are 1-based and indexed as the board's are.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/Board.h"
#include "model/Modes.h"
#include "model/PuzzleCollection.h"

namespace kz {

inline constexpr int TraceSlots = 300;
inline constexpr int TraceCapacity = 299;

// One move of the trace: cell (x, y) received value (0 for a clearing).
struct TraceMove {
    int x = 0;
    int y = 0;
    int value = 0;
};

// What the current full redraw repaints: the board only, or the whole window
// frame first (which also removes the answer banner).
enum class RedrawRequest {
    None,
    Redraw,
    RedrawAll,
};

struct Tables : Board {
    // Move trace: entries 1..TraceCapacity are used, slot 300 is never written.
    std::array<std::int8_t, TraceSlots + 1> TraceX{};
    std::array<std::int8_t, TraceSlots + 1> TraceY{};
    std::array<std::int8_t, TraceSlots + 1> TraceValue{};
    int TraceLen = 0;
    // The moves the back trace took back, the latest last, for the redo; they
    // belong to the board they were taken back from (RedoBoard) and are never
    // saved.
    std::vector<TraceMove> RedoMoves;
    Grid<std::int32_t> RedoBoard{};

    // Cursor and the cell selected before the last left click.
    int CursorX = 0;
    int CursorY = 0;
    int AnchorX = 0;
    int AnchorY = 0;

    // Display modes.
    kz::BlockMode BlockMode = kz::BlockMode::None;
    kz::AnswerMode AnswerMode = kz::AnswerMode::None;
    int AnswerCheckShown = 0;
    // The last answer check: 0 when every column, row and box held 1..9, else 1.
    int ReasonCode = 0;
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
