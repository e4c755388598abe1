// Where the build put kazumado-cli, for the tests that start it as a process.
#pragma once

namespace kz::testing {

const char* CliProgramPath();

}  // namespace kz::testing
