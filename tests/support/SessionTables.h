// The program's tables as tests start them.
#pragma once

#include "model/Tables.h"

namespace kz::testing {

// The tables as the program starts: the start-up options, then all reset.
inline Tables StartupTables() {
    Tables t;
    SetStartupOptions(t);
    ResetAll(t);
    return t;
}

}  // namespace kz::testing
