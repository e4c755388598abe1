// Where the program keeps its settings file and data folder (AppDir).
//
// Started from a folder of its own, the program keeps them in that folder, so
// that a copy with its settings file beside it is portable. Started from the
// home folder or the root folder, as a desktop launcher starts it, it keeps
// them in the per-user data folder instead of littering the current folder.
#pragma once

#include <filesystem>
#include <string>

namespace kz {

// The per-user data folder: $XDG_DATA_HOME/kazumado when that variable holds an
// absolute path, otherwise $HOME/.local/share/kazumado.
std::filesystem::path UserDataFolder(const std::string& home, const std::string& xdgDataHome);

// AppDir for a program started in `current`: the per-user data folder when
// `current` is the home folder or the root folder, otherwise `current` itself.
std::filesystem::path ChooseAppDir(const std::filesystem::path& current, const std::string& home,
                                   const std::string& xdgDataHome);

// AppDir for this run, and whether it is the per-user data folder rather than
// a folder of the program's own.
struct StartupFolder {
    std::string path;
    bool perUser = false;
};

// AppDir for this run, from the current directory, HOME and XDG_DATA_HOME. A
// per-user data folder is created, with its "data" folder for the file
// dialogs, the first time it is chosen.
StartupFolder StartupAppDir();

}  // namespace kz
