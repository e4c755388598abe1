/*
 * Opens input files and words the failures of opening and reading them.
 */
#include "cli/InputFile.h"

#include <cerrno>
#include <cstring>

namespace kz::cli {

bool OpenInputFile(std::ifstream& file, const std::string& path, std::ostream& err) {
    // Cleared first so a stale value is not reported; if the open sets none, ENOENT stands in.
    errno = 0;
    file.open(path, std::ios::binary);
    if (file) return true;
    const int reason = errno != 0 ? errno : ENOENT;
    err << "kazumado-cli: cannot open '" << path << "': " << std::strerror(reason) << "\n";
    return false;
}

std::string ReadFailure(std::string_view source, int errorNumber) {
    return "kazumado-cli: cannot read " + std::string(source) + ": " + std::strerror(errorNumber) +
           "\n";
}

}  // namespace kz::cli
