// kazumado-cli chains and bbplot: the chain searches as a user who answers Yes
// to every question would see them, and the B/B plot, each as the link store
// they leave.
#include "analysis/TechniqueDriver.h"
#include "chains/BBPlot.h"
#include "chains/ChainBoard.h"
#include "chains/ChainSearch.h"
#include "cli/Commands.h"
#include "cli/WholeNumber.h"

namespace kz::cli {
namespace {

constexpr int DefaultMaxLinks = 8;
constexpr int DefaultCap = 200;

// An absent option gives the fallback, which is not checked against the range; nothing comes back
// only for a value that was given but is malformed or out of range.
std::optional<int> NumberIn(const CommandOptions& options, std::string_view name, int low, int high,
                            int fallback) {
    const auto text = options.Value(name);
    if (!text) return fallback;
    const auto value = WholeNumber<int>(*text);
    if (!value || *value < low || *value > high) return std::nullopt;
    return value;
}

std::optional<Cell> StartCell(const CommandOptions& options) {
    const std::string text = options.Value("--start").value_or("1,1");
    const auto comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const auto x = WholeNumber<int>(std::string_view(text).substr(0, comma));
    const auto y = WholeNumber<int>(std::string_view(text).substr(comma + 1));
    if (!x || !y || *x < 1 || *x > 9 || *y < 1 || *y > 9) return std::nullopt;
    return Cell{*x, *y};
}

// Must test the same options with the same bounds as RunChains, which dereferences the parsed
// values without looking.
std::string CheckChains(const CommandOptions& options) {
    // Equal answers mean that both modes were given or neither, so one comparison rejects both
    // cases.
    if (options.Has("--xcycle") == options.Has("--niceloop"))
        return "give one of --xcycle and --niceloop";
    if (!NumberIn(options, "--max-links", 4, ChainMaxLinks, DefaultMaxLinks)) {
        // The limits are spelled out in this text, so a change to ChainMaxLinks has to be repeated
        // here.
        return "--max-links takes a whole number from 4 to 18";
    }
    if (!StartCell(options)) return "--start takes a cell X,Y with X and Y from 1 to 9";
    if (!NumberIn(options, "--cap", 1, 1000000, DefaultCap)) {
        return "--cap takes a whole number from 1 to 1000000";
    }
    return "";
}

// The used slots of the link store in slot order, each as
// [slot, WireUsed, FromX, FromY, ToX, ToY, Colour, LineStyle, LineWidth, Shape].
Json SlotsJson(const Board& t) {
    Json slots = Json::array();
    // Slots count from 1. Free ones are skipped, so each entry carries its own slot number.
    for (int slot = 1; slot <= WireSlots; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        if (t.WireUsed[i] == 0) continue;
        const WireRecord& r = t.WireRec[i];
        slots.push_back({slot, t.WireUsed[i], r.FromX, r.FromY, r.ToX, r.ToY, r.Colour, r.LineStyle,
                         r.LineWidth, r.Shape});
    }
    return slots;
}

// Both commands run this first, so the search and the plot work on the board as the basic blocks
// leave it.
void ComputeBasicBlocks(Tables& t) {
    RunTechniques(t, {.blockMode = BlockMode::Basic, .answerMode = AnswerMode::None});
}

// Relies on CheckChains having accepted the options: the start cell and both numbers are
// dereferenced unchecked.
void RunChains(Tables& t, const CommandOptions& options, Json& out) {
    ComputeBasicBlocks(t);
    const Cell start = *StartCell(options);
    const ChainOptions chain{
        .maxLinks = *NumberIn(options, "--max-links", 4, ChainMaxLinks, DefaultMaxLinks),
        .hide = !options.Has("--no-hide"),
        .grouping = !options.Has("--no-grouping"),
        .startX = start.x,
        .startY = start.y};
    const int cap = *NumberIn(options, "--cap", 1, 1000000, DefaultCap);
    Json loops = Json::array();
    // The slots have to be turned into JSON inside the callback, because the search reuses one
    // link store and clears it before writing the next loop.
    const auto record = [&](const Board& searched, const LoopFound& loop) {
        loops.push_back({{"kind", static_cast<int>(loop.kind)},
                         {"links", loop.links},
                         {"start", {loop.startX, loop.startY}},
                         {"slots", SlotsJson(searched)}});
        // The loop is stored before the count is compared, so with a cap of 200 the 200th loop is
        // kept and its false return ends the search.
        return static_cast<int>(loops.size()) < cap;
    };
    // CheckChains lets exactly one mode flag through, so the absence of --xcycle means --niceloop.
    const ChainMode mode = options.Has("--xcycle") ? ChainMode::Xcycle : ChainMode::NiceLoop;
    ChainSearch(t, mode, chain, record);
    out["loops"] = std::move(loops);
}

void RunBBPlot(Tables& t, const CommandOptions&, Json& out) {
    ComputeBasicBlocks(t);
    // The same tables are passed for both arguments, so the links can be read back from them
    // afterwards.
    BBPlot(t, t);
    out["slots"] = SlotsJson(t);
}

}  // namespace

// The initialisers are positional and must follow the field order of Command: name, summary,
// flags, run, value options, check.
Command ChainsCommand() {
    return {"chains",
            "X-cycle or Nice loop search from a start cell, answering Yes to every loop: the "
            "kind, links, start and link store of each loop shown",
            {"--xcycle", "--niceloop", "--no-hide", "--no-grouping"},
            RunChains,
            {{"--max-links", "N"}, {"--start", "X,Y"}, {"--cap", "K"}},
            CheckChains};
}

// Takes no options, so the value options and the check keep their empty defaults.
Command BBPlotCommand() {
    return {"bbplot", "the B/B plot of the candidates: the link store it writes", {}, RunBBPlot};
}

}  // namespace kz::cli
