// Reading and replacing the program's files on disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "model/TextLines.h"

namespace kz {

// The lines of the text file at `path` (see TextFileFromBytes). Only regular
// files are opened, so a pipe or device never blocks the program, and no more
// than MaxTextFileBytes + 1 bytes are ever read.
TextFile ReadTextFile(const std::string& path, std::size_t maxLines);

// Empty when the file was written, else why not (the system's reason).
using WriteFailure = std::string;

// Replaces the file at `path` with these lines in one step: the text goes to a
// new file beside it, which is flushed to disk and then renamed over the old
// one, and the folder is flushed after the rename. A failure at any point removes the new file and
// leaves the old one as it was, so a crash or a full disk never leaves a damaged file behind. The
// file keeps the permission bits of the one it replaces; a file that did not exist gets those of
// any new file (0666 under the umask).
WriteFailure WriteTextFile(const std::string& path, const std::vector<std::string>& lines);

// Replaces the file at `path` with these bytes, written as they are, in the
// same safe way as WriteTextFile.
WriteFailure WriteFileBytes(const std::string& path, std::string_view bytes);

// Removes from `folder` the new files of saves that were interrupted before their
// rename (the program killed, the machine stopped): regular files named as
// WriteTextFile names them, beside a file whose name ends with one of `endings`.
void RemoveInterruptedSaves(const std::string& folder, const std::vector<std::string>& endings);

}  // namespace kz
