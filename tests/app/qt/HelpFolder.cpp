// The only file that knows the source tree's path, so that the test sources
// around it compile alike in every clone (and hit a shared cache).
#include "HelpFolder.h"

namespace kz::testing {

const char* HelpFolder() {
    return KZ_HELP_DIR;
}

}  // namespace kz::testing
