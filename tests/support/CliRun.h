// Running kazumado-cli's commands inside the test process and reading the
// JSON Lines they print.
#pragma once

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Runner.h"

namespace kz::testing {

struct CliResult {
    int status = 0;
    std::vector<nlohmann::json> objects;
    std::string err;
};

// Runs the command line `args` on `input`; one object per line printed.
inline CliResult RunCliOn(const std::vector<std::string>& args, const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out, err;
    CliResult r{cli::RunCli(args, {in, out, err}), {}, {}};
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        r.objects.push_back(nlohmann::json::parse(line));
    }
    r.err = err.str();
    return r;
}

}  // namespace kz::testing
