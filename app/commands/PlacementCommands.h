// The placement commands of the question menu: random symmetric patterns of
// given cells, one after another while the user asks for more.
#pragma once

#include <string>

#include "app/window/Workbench.h"

namespace kz {

// "初期配置90", "初期配置180", "初期配置L4", "初期配置L2".
void QHaichiClick(Workbench& w);
void QHaichi18Click(Workbench& w);
void HaitiL4Click(Workbench& w);
void HaitiL2Click(Workbench& w);

// The question asked under each pattern.
std::string PatternQuestionText(int cells);

}  // namespace kz
