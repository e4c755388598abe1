// The commands of kazumado-cli. Each one works on a puzzle already loaded as
// givens into a fresh Tables and adds its own fields to the puzzle's JSON
// object; one that needs only the puzzle's digits may skip the Tables.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/BoardJson.h"
#include "cli/Runner.h"
#include "model/Tables.h"

namespace kz::cli {

struct CommandOptions {
    std::set<std::string, std::less<>> flags;
    // Options that take a value, with the value as given.
    std::map<std::string, std::string, std::less<>> values;
    bool Has(std::string_view flag) const { return flags.contains(flag); }
    std::optional<std::string> Value(std::string_view option) const;
    // The option's value as a whole number from 0; nothing when the option is
    // not given or its value is not such a number.
    std::optional<std::uint64_t> Number(std::string_view option) const;
};

// An option followed by a value, e.g. "--cap 10".
struct ValueOption {
    std::string_view name;
    std::string_view placeholder;  // as --help shows it, e.g. "N"
    // The command refuses to run without it; --help shows it without brackets.
    bool required = false;
};

// What a command writes instead of JSON Lines when its options ask for one
// document: the text before the first puzzle, each puzzle's part (from its
// input line's number and the puzzle loaded into the Tables) and the text
// after the last.
struct Document {
    std::string opening;
    std::function<std::string(Tables&, long long line, const std::string& puzzle)> part;
    std::string closing;
};

// The language of a command's prose (explanations, level names); JSON keys
// and messages on standard error stay as they are.
inline constexpr ValueOption LanguageOption{"--lang", "en|ja"};

struct Command {
    std::string_view name;
    std::string_view summary;
    std::vector<std::string_view> flags;  // the options it accepts, "--..."
    std::function<void(Tables&, const CommandOptions&, Json&)> run;
    std::vector<ValueOption> valueOptions = {};
    // Checks the options once before any puzzle; an error text, or "" when they are fine.
    std::function<std::string(const CommandOptions&)> check = {};
    // A command that reads no puzzles: writes its own objects, working on
    // `jobs` threads, and returns the exit status. `run` is then unused.
    std::function<int(const CommandOptions&, int jobs, Streams)> produce = {};
    // Works on the puzzle text alone when it can, without a Tables: appends
    // the command's fields to the object's JSON text, each as ,"name":value,
    // exactly as `run` would give them, and returns true; false when `run`
    // must do the work.
    std::function<bool(std::string_view puzzle, const CommandOptions&, std::string& json)>
        runOnText = {};
    // The document the options ask for, or nothing for JSON Lines.
    std::function<std::optional<Document>(const CommandOptions&)> document = {};
};

const std::vector<Command>& AllCommands();

Command MovesCommand();
Command StepCommand();
Command PathCommand();
Command SolveCommand();
Command RateCommand();
Command ChainsCommand();
Command BBPlotCommand();
Command ExplainCommand();
Command ShuffleCommand();
Command GenerateCommand();
Command WalkthroughCommand();

// The fields of `rate` for the question on the board.
void AddRatingFields(const Board& question, bool highSensitivity, Json& out);

}  // namespace kz::cli
