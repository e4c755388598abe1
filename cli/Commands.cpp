#include "cli/Commands.h"

namespace kz::cli {

const std::vector<Command>& AllCommands() {
    static const std::vector<Command> commands{
        MovesCommand(),   StepCommand(),     PathCommand(),       SolveCommand(),
        RateCommand(),    ChainsCommand(),   BBPlotCommand(),     ExplainCommand(),
        ShuffleCommand(), GenerateCommand(), WalkthroughCommand()};
    return commands;
}

std::optional<std::string> CommandOptions::Value(std::string_view option) const {
    const auto it = values.find(option);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

}  // namespace kz::cli
