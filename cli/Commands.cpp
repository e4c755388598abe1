#include "cli/Commands.h"

namespace kz::cli {

const std::vector<Command>& AllCommands() {
    static const std::vector<Command> commands{MovesCommand()};
    return commands;
}

}  // namespace kz::cli
