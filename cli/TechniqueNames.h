// The names `generate --technique` takes for the practice techniques.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analysis/PracticeTechnique.h"

namespace kz::cli {

// e.g. "pointing", "naked-triple", "deep-trial-2".
std::string_view TechniqueName(PracticeTechnique technique);

std::optional<PracticeTechnique> TechniqueNamed(std::string_view name);

// Every name, as the usage lists them: "pointing|naked-triple|…".
std::string TechniqueNameList(std::string_view separator);

}  // namespace kz::cli
