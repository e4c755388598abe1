// The only file that knows the build's path of the program, so that the test
// sources around it compile alike in every clone (and hit a shared cache).
#include "CliProgramPath.h"

namespace kz::testing {

const char* CliProgramPath() {
    return KZ_CLI_PATH;
}

}  // namespace kz::testing
