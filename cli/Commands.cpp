/*
 * Holds the table of commands and the lookup of option values that their run and check functions
 * use.
 */
#include "cli/Commands.h"

#include "cli/WholeNumber.h"

namespace kz::cli {

const std::vector<Command>& AllCommands() {
    // Built once, on the first call, so the returned reference stays valid until the program
    // exits.
    static const std::vector<Command> commands{
        MovesCommand(),   StepCommand(),     PathCommand(),       SolveCommand(),
        RateCommand(),    ChainsCommand(),   BBPlotCommand(),     ExplainCommand(),
        ShuffleCommand(), GenerateCommand(), WalkthroughCommand()};
    return commands;
}

std::optional<std::string> CommandOptions::Value(std::string_view option) const {
    // The map's transparent comparator lets a string_view be looked up without building a string.
    const auto it = values.find(option);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

std::optional<std::uint64_t> CommandOptions::Number(std::string_view option) const {
    const auto text = Value(option);
    if (!text) return std::nullopt;
    return WholeNumber<std::uint64_t>(*text);
}

}  // namespace kz::cli
