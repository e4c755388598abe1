// JSON views of board tables shared by the commands.
#pragma once

#include <nlohmann/json.hpp>

#include "model/Tables.h"

namespace kz::cli {

using Json = nlohmann::ordered_json;

// The determined-move list as [{"x","y","digit","kind"}, ...].
Json MovesJson(const Tables& t);

// 81 strings, row by row: the candidate digits of each empty cell, "" if filled.
Json CandidatesJson(const Tables& t);

}  // namespace kz::cli
