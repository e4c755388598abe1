// What the file commands share: dialog set-up, messages about files that cannot
// be read or written, and the name part of a path.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/window/Workbench.h"
#include "model/TextLines.h"

namespace kz {

// The message of a file dialog closed without a file.
std::string OpenFailedMessage();
inline constexpr const char* WorkingFileExtension = "dat";
inline constexpr const char* ContinuationExtension = "daw";

// AppDir's "data" folder, or AppDir itself where there is none: a dialog started
// in a missing folder offers that folder's name as the file name.
std::string DataFolder(const Tables& t);

// The open and save dialogs for files with this extension in DataFolder.
FileDialogSetup DataFileDialog(const Tables& t, const std::string& extension);

// The name of a path without its folder.
std::string FileNamePart(const std::string& path);

// AppDir joined with a name.
std::string InAppDir(const Tables& t, const std::string& name);

// Tells the user why a file's lines could not be read at all (missing,
// unreadable, too large, not text); false when they were read, or were only too
// many, which the caller reports with TooManyLinesMessage once it has taken the name.
bool ReportUnreadableFile(Workbench& w, const TextFile& file, const std::string& path);

std::string TooManyLinesMessage(std::size_t maxLines);

// What a file holds where a number belongs: the text alone, or with the file's
// name and the line's number.
std::string NotAnIntegerMessage(std::string_view text);
std::string NotAnIntegerMessage(std::string_view fileName, int lineNumber, std::string_view text);

// Writes the file; on failure tells the user, who keeps the old file, and returns false.
bool WriteFileOrReport(Workbench& w, const std::string& path,
                       const std::vector<std::string>& lines);
// The same for a file written byte for byte.
bool WriteBytesOrReport(Workbench& w, const std::string& path, std::string_view bytes);

// Removes what saves interrupted before their end left in AppDir and its data
// folder (see RemoveInterruptedSaves), so that a killed program leaves no litter.
void RemoveInterruptedSavesInAppDir(const Tables& t);

}  // namespace kz
