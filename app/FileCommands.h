// Saving and reading the working state: the settings file and continuation
// files (the whole state), and working-environment files (the board only).
// Files live under AppDir, chosen at start-up (app/AppFolder.h).
#pragma once

#include <string>

#include "app/Workbench.h"

namespace kz {

// Which file a continuation command writes or reads: the settings file in
// AppDir, or a continuation file the user chooses in a file dialog.
enum class ContinuationTarget {
    SettingsFile = 0,
    ChosenFile = 1,
};

// SettingsFile writes the settings file without asking; ChosenFile writes a
// continuation file chosen in the save dialog. False when nothing was written
// (the user has been told).
bool SaveContinuation(Workbench& w, ContinuationTarget target);

// SettingsFile (start-up) sets AppDir and reads the settings file; ChosenFile
// reads a continuation file chosen in the open dialog.
void LoadContinuation(Workbench& w, ContinuationTarget target);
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
