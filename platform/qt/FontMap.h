// The installed faces that stand in for the face names the drawing code uses,
// and Qt fonts whose line height matches the requested pixel height.
#pragma once

#include <QFont>
#include <QString>
#include <string>

#include "platform/Canvas.h"

namespace kz::qt {

// The installed family for a face name; unknown names get the window's default face.
QString InstalledFamilyFor(const std::string& face);

// A Qt font for the face, bold flag and pixel height (ascent plus descent),
// drawn without antialiasing; with a cell width, also no wider than that for
// a half-width character. Building one measures the face several times:
// callers that draw often keep the fonts they made.
QFont QtFontFor(const Font& font);

}  // namespace kz::qt
