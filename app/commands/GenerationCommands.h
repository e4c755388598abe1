// The generation items of the "設問生成" menu: the question generator in its
// three modes and generation by elimination, with their progress texts in the
// information panel, the rating of each question and the question whether to
// go on.
#pragma once

#include <string>

#include "app/window/Workbench.h"

namespace kz {

void GenBaseClick(Workbench& w);
void GenL1Click(Workbench& w);
void GenH1Click(Workbench& w);
void GenElimiClick(Workbench& w);

// The question after a generated question of `level` 1..10. The question
// generator calls level 7-9 上級; generation by elimination already calls
// level 9 超上級 (`eliminationLevels`).
std::string GeneratedLevelMessage(int level, bool eliminationLevels);

}  // namespace kz
