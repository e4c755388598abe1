/*
 * Passes the arguments after the program name and the standard streams to RunCli and exits with
 * its result.
 */
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/Runner.h"

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    return kz::cli::RunCli(args, {std::cin, std::cout, std::cerr, isatty(STDERR_FILENO) != 0});
}
