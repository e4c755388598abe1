// The commands of kazumado-cli. Each one works on a puzzle already loaded as
// givens into a fresh Tables and adds its own fields to the puzzle's JSON object.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "cli/BoardJson.h"
#include "model/Tables.h"

namespace kz::cli {

struct CommandOptions {
    std::set<std::string, std::less<>> flags;
    bool Has(std::string_view flag) const { return flags.contains(flag); }
};

struct Command {
    std::string_view name;
    std::string_view summary;
    std::vector<std::string_view> flags;  // the options it accepts, "--..."
    std::function<void(Tables&, const CommandOptions&, Json&)> run;
};

const std::vector<Command>& AllCommands();

Command MovesCommand();
Command StepCommand();
Command PathCommand();
Command SolveCommand();
Command RateCommand();

}  // namespace kz::cli
