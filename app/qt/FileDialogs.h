// The open and save dialogs of the host, set up from a FileDialogSetup.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "platform/Host.h"

class QWidget;

namespace kz::qt {

// Qt name filters from "Description|pattern|Description|pattern": each pair
// becomes "Description (patterns)", with ";"-separated patterns joined by spaces.
// A description that already ends with its patterns in brackets is kept as it is.
QStringList NameFilters(const std::string& filter);

std::optional<std::string> ChooseFileToOpen(QWidget* parent, const FileDialogSetup& setup);
// Asks before replacing an existing file.
std::optional<std::string> ChooseFileToSave(QWidget* parent, const FileDialogSetup& setup);

}  // namespace kz::qt
