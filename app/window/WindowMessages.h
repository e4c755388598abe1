// The board window's message boxes, placed by offsets from the window's
// top-left corner: most questions and notices stand on one row.
#pragma once

#include <string>

#include "model/Geometry.h"
#include "platform/Host.h"

namespace kz {

inline constexpr int MessageRow = 185;
// Notices stand near the window's left edge, questions left of it.
inline constexpr int NoticeLeft = 13;
inline constexpr int QuestionLeft = -46;

// Asks a Yes/No question at `offset`; true when answered Yes.
bool AskAt(Host& host, Point offset, const std::string& text);

// Asks a Yes/No question at the usual place of questions.
bool AskQuestion(Host& host, const std::string& text);

// Shows a notice with an OK button at `offset`.
void TellAt(Host& host, Point offset, const std::string& text);

}  // namespace kz
