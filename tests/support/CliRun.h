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

// What a command line printed, as text.
struct CliText {
    int status = 0;
    std::string out;
    std::string err;
};

// Runs the command line `args` on `input`; `terminal` as when standard error
// is a terminal.
inline CliText RunCliText(const std::vector<std::string>& args, const std::string& input,
                          bool terminal = false) {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = cli::RunCli(args, {in, out, err, terminal});
    return {status, out.str(), err.str()};
}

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
