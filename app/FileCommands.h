// Saving and reading the working state: the settings file and continuation
// files (the whole state), and working-environment files (the board only).
// Files live under AppDir, the current directory at start-up.
#pragma once

#include "app/Workbench.h"

namespace kz {

// Mode 0 writes the settings file in AppDir without asking; mode 1 writes a
// continuation file chosen in the save dialog.
void SaveContinuation(Workbench& w, int mode);

// Mode 0 (start-up) sets AppDir and reads the settings file; mode 1 reads a
// continuation file chosen in the open dialog.
void LoadContinuation(Workbench& w, int mode);

// Writes the board to a working-environment file chosen in the save dialog.
void SaveWorkingFile(Workbench& w);

// Reads the board from a working-environment file chosen in the open dialog.
void OpenWorkingFile(Workbench& w);

}  // namespace kz
