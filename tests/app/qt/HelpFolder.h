// The help pages' folder in the source tree, for the checks of the manual.
#pragma once

namespace kz::testing {

const char* HelpFolder();

}  // namespace kz::testing
