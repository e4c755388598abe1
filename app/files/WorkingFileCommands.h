// Saving and reading working-environment files: the board only.
#pragma once

#include <string>

#include "app/window/Workbench.h"

namespace kz {

// Writes the board to a working-environment file chosen in the save dialog.
void SaveWorkingFile(Workbench& w);

// Reads the board from a working-environment file chosen in the open dialog.
void OpenWorkingFile(Workbench& w);

// Reads the board from the working-environment file at `path`.
void OpenWorkingFileAt(Workbench& w, const std::string& path);

}  // namespace kz
