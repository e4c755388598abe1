// A board window on a recording canvas and a scripted host.
#pragma once

#include <gtest/gtest.h>

#include "app/input/Keyboard.h"
#include "app/window/BoardGeometry.h"
#include "model/BoardText.h"
#include "platform/RecordingCanvas.h"
#include "platform/ScriptedHost.h"

namespace kz {

class AppTest : public ::testing::Test {
  protected:
    AppTest() {
        SetStartupOptions(t);
        ResetAll(t);
        t.CellSize = CellUnit * t.PanelSize;
    }

    void Key(int key, int modifier = ModifierNone) { HandleKey(w, key, modifier); }

    Tables t;
    RecordingCanvas canvas;
    ScriptedHost host;
    Workbench w{t, canvas, host};
};

}  // namespace kz
