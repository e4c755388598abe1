#include "cli/Commands.h"

namespace kz::cli {

const std::vector<Command>& AllCommands() {
    static const std::vector<Command> commands{MovesCommand(), StepCommand(), PathCommand(),
                                               SolveCommand(), RateCommand()};
    return commands;
}

}  // namespace kz::cli
