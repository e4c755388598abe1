// Saving and reading the working state: the settings file and continuation
// files (the whole state), and working-environment files (the board only).
// Files live under AppDir, chosen at start-up (app/AppFolder.h).
#pragma once

#include <string>

#include "app/Workbench.h"

namespace kz {

// Mode 0 writes the settings file in AppDir without asking; mode 1 writes a
// continuation file chosen in the save dialog. False when nothing was written
// (the user has been told).
bool SaveContinuation(Workbench& w, int mode);

// Mode 0 (start-up) chooses AppDir and reads the settings file; mode 1 reads a
// continuation file chosen in the open dialog.
void LoadContinuation(Workbench& w, int mode);
// Reads the continuation file at `path` as Ctrl+L reads the one chosen.
void OpenContinuationFile(Workbench& w, const std::string& path);

// Removes what saves interrupted before their end left in AppDir and its data
// folder (see RemoveInterruptedSaves), so that a killed program leaves no litter.
void RemoveInterruptedSavesInAppDir(const Tables& t);

// Writes the board to a working-environment file chosen in the save dialog.
void SaveWorkingFile(Workbench& w);

// Reads the board from a working-environment file chosen in the open dialog.
void OpenWorkingFile(Workbench& w);
// Reads the board from the working-environment file at `path`.
void OpenWorkingFileAt(Workbench& w, const std::string& path);

}  // namespace kz
