// The practice techniques by the names the program's explanations give them,
// as the window's generator lists them and its level message names them.
#pragma once

#include <string>

#include "analysis/PracticeTechnique.h"

namespace kz {

// e.g. "ボックス-ライン", "裏３国同盟", "Fin付SwordFish", "深い仮置き (ランク 6)".
std::string PracticeTechniqueName(PracticeTechnique technique);

}  // namespace kz
