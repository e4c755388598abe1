// Saving and reading the whole working state: the settings file read at
// start-up and continuation files. Files live under AppDir, chosen at start-up
// (app/files/AppFolder.h).
#pragma once

#include <string>

#include "app/window/Workbench.h"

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

}  // namespace kz
