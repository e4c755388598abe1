// The generation items of the "設問生成" menu: the question generator in its
// three modes, generation by elimination and questions for a technique, with their progress texts
// in the information panel, the rating of each question and the question whether to go on.
#pragma once

#include <string>

#include "analysis/PracticeTechnique.h"
#include "app/window/Workbench.h"

namespace kz {

void GenBaseClick(Workbench& w);
void GenL1Click(Workbench& w);
void GenH1Click(Workbench& w);
void GenElimiClick(Workbench& w);

// "技指定生成": questions whose walkthrough needs `technique`, one after
// another while the user answers Yes, as the question generator makes them.
void GenTechniqueClick(Workbench& w, PracticeTechnique technique);

// The question after a generated question of `level` 1..10. The question
// generator calls level 7-9 上級; generation by elimination already calls
// level 9 超上級 (`eliminationLevels`).
std::string GeneratedLevelMessage(int level, bool eliminationLevels);

// The question after a question made for `technique`: its level and the
// technique it needs.
std::string TechniqueLevelMessage(int level, PracticeTechnique technique);

}  // namespace kz
