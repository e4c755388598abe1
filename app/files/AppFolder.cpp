#include "app/files/AppFolder.h"

#include <cstdlib>
#include <system_error>

namespace kz {
namespace {

namespace fs = std::filesystem;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code error;
    return fs::equivalent(a, b, error);
}

}  // namespace

fs::path UserDataFolder(const std::string& home, const std::string& xdgDataHome) {
    // An XDG variable that is not an absolute path is to be ignored.
    const fs::path base = fs::path(xdgDataHome).is_absolute() ? fs::path(xdgDataHome)
                                                              : fs::path(home) / ".local" / "share";
    return base / "kazumado";
}

fs::path ChooseAppDir(const fs::path& current, const std::string& home,
                      const std::string& xdgDataHome) {
    const bool fromDesktop =
        SameFolder(current, "/") || (!home.empty() && SameFolder(current, home));
    // Without HOME and XDG_DATA_HOME there is no per-user folder to go to.
    const bool userFolderKnown =
        fs::path(home).is_absolute() || fs::path(xdgDataHome).is_absolute();
    return fromDesktop && userFolderKnown ? UserDataFolder(home, xdgDataHome) : current;
}

StartupFolder StartupAppDir() {
    std::error_code error;
    const fs::path current = fs::current_path(error);
    const fs::path folder =
        ChooseAppDir(current, Environment("HOME"), Environment("XDG_DATA_HOME"));
    const bool perUser = folder != current;
    // A failure shows later, when the settings file cannot be written.
    if (perUser) fs::create_directories(folder / "data", error);
    return {folder.string(), perUser};
}

}  // namespace kz
