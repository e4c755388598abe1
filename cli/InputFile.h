// Opening a file the command line reads, with the system's reason when it
// cannot be opened.
#pragma once

#include <fstream>
#include <ostream>
#include <string>
#include <string_view>

namespace kz::cli {

// Opens `path` for reading; false after saying why on err.
bool OpenInputFile(std::ifstream& file, const std::string& path, std::ostream& err);

// What to say when a read of `source` failed with the system's error number.
std::string ReadFailure(std::string_view source, int errorNumber);

}  // namespace kz::cli
