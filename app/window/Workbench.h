// What the board window's procedures work on: the shared tables, the main
// window's canvas and the desktop host, and what the dialogs keep between
// openings, and the random source of the generators. The Qt window owns the canvas and the host and
// passes this bundle to every procedure; tests pass doubles.
#pragma once

#include "app/window/DialogChoices.h"
#include "model/Random.h"
#include "model/Tables.h"
#include "platform/Canvas.h"
#include "platform/Host.h"

namespace kz {

struct Workbench {
    Tables& t;
    Canvas& canvas;
    Host& host;
    DialogChoices dialogs{};
    // What the generators, placements and shuffles draw from.
    RandomSource random{};
};

}  // namespace kz
