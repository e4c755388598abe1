#include "app/commands/GenerationCommands.h"

#include <chrono>
#include <utility>

#include "analysis/TechniqueDriver.h"
#include "app/commands/NewBoardSession.h"
#include "app/results/RatingDisplay.h"
#include "app/results/RatingWindow.h"
#include "app/window/BoardRender.h"
#include "app/window/EngineOptions.h"
#include "app/window/EstimatedTime.h"
#include "app/window/StoppableRun.h"
#include "app/window/WindowMessages.h"
#include "practice/TechniqueQuestion.h"
#include "solve/EliminationGenerator.h"
#include "solve/QuestionGenerator.h"
#include "solve/Rating.h"
#include "solve/RatingScore.h"
#include "texts/Catalogue.h"
#include "texts/LevelNames.h"
#include "texts/PracticeTechniqueNames.h"
#include "texts/TextTemplate.h"

namespace kz {
namespace {

constexpr int CaptionTop = 368;
constexpr int CounterTop = 384;
constexpr int StatusLeft = 16;
constexpr auto FlushInterval = std::chrono::milliseconds(100);
const char* const BlankStatus = "              ";
// The try counter of a question for a technique is written every so many tries.
constexpr long TechniqueCounterStep = 64;

// The status lines of the information panel while a generator works. The
// counter changes every few tries; the screen is brought up to date at most
// every FlushInterval.
class GenerationStatus {
  public:
    explicit GenerationStatus(Canvas& canvas) : canvas_(canvas) {
        Font font = canvas.CurrentFont();
        font.face = "ＭＳ ゴシック";
        font.height = 12;
        font.colour = clBlue;
        font_ = font;
    }

    void Caption(const std::string& text) { Write(CaptionTop, text); }
    void Started() {
        Caption(Tr("  生成開始"));
        Show(true);
    }
    void Counter(const std::string& text) { Write(CounterTop, text); }

    void Show(bool now) {
        const auto time = std::chrono::steady_clock::now();
        if (!now && time - lastFlush_ < FlushInterval) return;
        lastFlush_ = time;
        canvas_.Flush();
    }

    void Clear() {
        Caption(BlankStatus);
        Counter(BlankStatus);
        Show(true);
    }

  private:
    void Write(int top, const std::string& text) {
        canvas_.SetFont(font_);
        canvas_.SetBrush({clWhite, BrushStyle::Solid});
        canvas_.TextOut(StatusLeft, top, text);
    }

    Canvas& canvas_;
    Font font_;
    std::chrono::steady_clock::time_point lastFlush_{};
};

// What every generation item does first: the answer banner off, the trace emptied.
void StartCommand(Workbench& w) {
    BannerOff(w);
    w.t.TraceLen = 0;
}

// Rates the question on the board with the panel left on screen.
int RateShown(Workbench& w) {
    SearchWindow window = SearchWindowOf(w);
    return RateDifficulty(w.t, window, RatingMode::ShowPanel).level;
}

void Tell(Workbench& w, const std::string& text) {
    TellAt(w.host, {13, 190}, text);
}

// The end of one round of the question generator: the board, the messages
// and the answer whether to go on.
bool FinishQuestion(Workbench& w, const GenerationOutcome& outcome) {
    RedrawBoard(w);
    ShowEstimatedTime(w.t, w.canvas);
    switch (outcome.result) {
        case GenerationResult::PatternError:
            Tell(w, Tr("初期入力パターンに\rエラーがあります"));
            return false;
        case GenerationResult::TooFewCells:
            Tell(w, Tr("初期設定数は\r17セル以上必要です"));
            return false;
        case GenerationResult::BudgetUsedUp:
            return AskAt(w.host, {12, 175},
                         Tr("設問を生成できませんでした\r\r生成を継続しますか？"));
        case GenerationResult::Question:
            break;
        case GenerationResult::Stopped:  // a stopped run ends without this call
            return false;
    }
    const int level = RateShown(w);
    const bool more =
        level != 0 && AskAt(w.host, {-73, MessageRow}, GeneratedLevelMessage(level, false));
    EraseRatingPanel(w.canvas);
    return more;
}

// A run stopped, or ended after a used-up budget, leaves the board as before
// the command or at its last question: the status goes and the board is drawn
// as it stands.
void EndStoppedRun(Workbench& w, GenerationStatus& status) {
    RedrawBoard(w);
    status.Clear();
}

// A generator run on the board's pattern. A run that leaves no question to go
// on from gives back the board and the trace that the command emptied.
class PatternRun {
  public:
    explicit PatternRun(Workbench& w) : w_(w), before_(w.t) { StartCommand(w); }

    void WentOn() { wentOn_ = true; }

    // A stopped run, or one ended after a used-up budget.
    void EndStopped(GenerationStatus& status) {
        if (!wentOn_) w_.t = before_;
        EndStoppedRun(w_, status);
    }

  private:
    Workbench& w_;
    const Tables before_;
    bool wentOn_ = false;
};

void RunQuestionGenerator(Workbench& w, GenerationMode mode) {
    PatternRun pattern(w);
    GenerationStatus status(w.canvas);
    StoppableRun run(w.host);
    GeneratorEvents events;
    events.started = [&status] { status.Started(); };
    events.counting = [&status](long tries) {
        if (tries >= 0) status.Counter("    " + std::to_string(tries));
        status.Caption(Tr("  試行回数"));
        status.Show(tries < 0);
    };
    events.finished = [&w, &pattern, first = true](Board&,
                                                   const GenerationOutcome& outcome) mutable {
        if (std::exchange(first, false)) StartGeneratedSession(w.t, outcome.result);
        w.t.CurrentFileName.clear();
        const bool more = FinishQuestion(w, outcome);
        if (more && outcome.result == GenerationResult::Question) pattern.WentOn();
        return more;
    };
    events.stopRequested = run.Poll();
    const GenerationOutcome last =
        GenerateQuestion(w.t, w.random, mode, GenerationOptionsOf(w.t), events);
    if (last.result == GenerationResult::Stopped || last.result == GenerationResult::BudgetUsedUp) {
        pattern.EndStopped(status);
    } else if (last.result == GenerationResult::Question) {
        status.Clear();
    }
}

// The end of one question of generation by elimination: rating, board,
// question, then the View menu without blocks and moves.
bool FinishEliminated(Workbench& w) {
    w.t.BlockMode = BlockMode::None;
    w.t.AnswerMode = AnswerMode::None;
    MarkModes(w.t);
    const int level = RateShown(w);
    w.t.CurrentFileName.clear();
    RedrawBoard(w);
    const bool more =
        level != 0 && AskAt(w.host, {-74, MessageRow}, GeneratedLevelMessage(level, true));
    MarkModes(w.t);
    RedrawBoard(w);
    EraseRatingPanel(w.canvas);
    w.canvas.Flush();
    return more;
}

// The end of one question for a technique: the board, its rating and the
// question whether to go on.
bool FinishTechniqueQuestion(Workbench& w, PracticeTechnique technique) {
    RedrawBoard(w);
    ShowEstimatedTime(w.t, w.canvas);
    const int level = RateShown(w);
    const bool more =
        level != 0 && AskAt(w.host, {-73, MessageRow}, TechniqueLevelMessage(level, technique));
    EraseRatingPanel(w.canvas);
    return more;
}

}  // namespace

std::string GeneratedLevelMessage(int level, bool eliminationLevels) {
    // Generation by elimination already calls its level 9 the hardest.
    const int named = eliminationLevels && level >= 9 ? LevelHardest : level;
    // The three-character name of the hardest level starts one space later.
    const std::string indent(named == LevelHardest ? 7 : 6, ' ');
    return FillTemplate(
        Tr("生成された設問レベル \r{indent}{level}レベル\r\r継続してさらに設問を生成しますか？"),
        {{"indent", indent}, {"level", LevelName(named)}});
}

std::string TechniqueLevelMessage(int level, PracticeTechnique technique) {
    const std::string indent(level == LevelHardest ? 7 : 6, ' ');
    return FillTemplate(Tr("生成された設問レベル \r{indent}{level}レベル\r必要な技：{technique}"
                           "\r\r継続してさらに設問を生成しますか？"),
                        {{"indent", indent},
                         {"level", LevelName(level)},
                         {"technique", PracticeTechniqueName(technique)}});
}

void GenBaseClick(Workbench& w) {
    RunQuestionGenerator(w, GenerationMode::Basic);
}

void GenL1Click(Workbench& w) {
    RunQuestionGenerator(w, GenerationMode::TechniqueL);
}

void GenH1Click(Workbench& w) {
    RunQuestionGenerator(w, GenerationMode::TechniqueH);
}

void GenTechniqueClick(Workbench& w, PracticeTechnique technique) {
    PatternRun pattern(w);
    GenerationStatus status(w.canvas);
    StoppableRun run(w.host);
    status.Started();
    TechniqueQuestionEvents events;
    events.counting = [&status](long tries) {
        if (tries % TechniqueCounterStep != 0) return;
        status.Caption(Tr("  試行回数"));
        status.Counter("    " + std::to_string(tries));
        status.Show(false);
    };
    events.finished = [&w, &pattern, technique, first = true](
                          Board&, const TechniqueQuestionOutcome&) mutable {
        if (std::exchange(first, false)) StartGeneratedSession(w.t, GenerationResult::Question);
        w.t.CurrentFileName.clear();
        const bool more = FinishTechniqueQuestion(w, technique);
        if (more) pattern.WentOn();
        return more;
    };
    events.stopRequested = run.Poll();
    const TechniqueQuestionOptions options{.technique = technique,
                                           .symmetry = PatternKind::Rotational180,
                                           .highSensitivity = w.t.HighSensitivity == 1};
    if (GenerateForTechnique(w.t, w.random, options, events).result ==
        TechniqueQuestionResult::Stopped) {
        pattern.EndStopped(status);
    } else {
        status.Clear();
    }
}

void GenElimiClick(Workbench& w) {
    StartCommand(w);
    GenerationStatus status(w.canvas);
    StoppableRun run(w.host);
    EliminationEvents events;
    events.started = [&status] { status.Started(); };
    events.step = [&status](int k) {
        status.Caption(Tr("  消去ステップ "));
        status.Counter(" " + std::to_string(k));
        status.Show(true);
    };
    events.finished = [&w](Board&) { return FinishEliminated(w); };
    events.stopRequested = run.Poll();
    if (GenerateByElimination(w.t, w.random, events)) {
        status.Clear();
    } else {
        EndStoppedRun(w, status);
    }
}

}  // namespace kz
