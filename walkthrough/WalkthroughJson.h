// The walkthrough as JSON: the fields `kazumado-cli walkthrough` writes.
#pragma once

#include <nlohmann/json.hpp>

#include "walkthrough/Walkthrough.h"

namespace kz {

// Adds "steps", "solved" and "maxRank". Each step is {"rank", "board",
// "moves"}, each move {"x", "y", "digit", "kind", "why", "blocks"}, "why" is
// {"unit": "box"|"column"|"row"|"cell", "index"} and each block {"x", "y",
// "digit", "rank"} with, for ranks 2..7, "items" as `explain` gives them and
// "reasons" (the distinct items, each {"item", "sentence", "cells"}), and for
// ranks 6 and 7 "trial": {"x", "y", "digit", "passes", "contradictions"}.
// A walk that stops at rank 8 adds "end": {"board", "solutions"} with
// "solution" when there is exactly one.
void AddWalkthroughFields(const Walkthrough& walk, nlohmann::ordered_json& out);

// The panel texts of explanation items, each [code, title, line 2, line 3]:
// what `explain` and the walkthrough's blocks write.
nlohmann::ordered_json ItemsJson(const std::vector<WordedItem>& items);

}  // namespace kz
