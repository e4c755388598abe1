// A key press in technique block mode: HandleKey and the full redraw, painted
// with the program's Qt canvas into its image on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <string>
#include <vector>

#include "analysis/TechniqueDriver.h"
#include "app/input/Keyboard.h"
#include "app/window/BoardGeometry.h"
#include "app/window/PanelSize.h"
#include "model/BoardText.h"
#include "platform/ScriptedHost.h"
#include "platform/qt/QtCanvas.h"
#include "support/PuzzleFiles.h"

namespace kz {
namespace {

// Puzzles of the hardest list on which the driver runs every rank up to 8.
std::vector<std::string> RankEightPuzzles() {
    std::vector<std::string> found;
    for (const auto& record : testing::ReadPuzzles("hard/forum_hardest_1106.txt")) {
        Tables t;
        LoadGivens(t, record.puzzle);
        RunTechniques(t, {.blockMode = BlockMode::Technique});
        if (t.WazaRank == RankNoProgress) found.push_back(record.puzzle);
        if (found.size() == 8) break;
    }
    return found;
}

void BM_KeyPressRedraw(benchmark::State& state) {
    static const std::vector<std::string> puzzles = RankEightPuzzles();
    if (puzzles.empty()) {
        state.SkipWithError("puzzle collection not found");
        return;
    }
    const Size client = ClientSizeFor(4);
    qt::QtCanvas canvas({client.width, client.height});
    ScriptedHost host;
    Tables t;
    Workbench w{t, canvas, host};
    SetStartupOptions(t);
    ResetAll(t);
    t.CellSize = CellUnit * t.PanelSize;
    t.ShowCandidates = static_cast<int>(state.range(0));
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        LoadGivens(t, puzzles[next++ % puzzles.size()]);
        t.BlockMode = BlockMode::Technique;
        t.AnswerMode = AnswerMode::FirstMove;
        state.ResumeTiming();
        FormKeyDown(w, key::Right, {});
    }
}
BENCHMARK(BM_KeyPressRedraw)->Arg(0)->Arg(1)->ArgName("candidates")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kz

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
