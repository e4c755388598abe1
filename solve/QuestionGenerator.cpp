#include "solve/QuestionGenerator.h"

#include <utility>

#include "analysis/Blocks.h"
#include "analysis/TechniqueDriver.h"
#include "model/Cell.h"
#include "model/DigitBits.h"
#include "model/Givens.h"
#include "solve/BoardDefects.h"
#include "solve/Rating.h"
#include "solve/SeedGrid.h"
#include "solve/Shuffle.h"
#include "solve/TripleEvaluation.h"

namespace kz {
namespace {

constexpr int MinPatternCells = 17;
constexpr int QuestionSwapRange = 9;
// Tries of a triple may leave at most this many digits absent from the board.
constexpr int MostAbsentForA = 3;
constexpr int MostAbsentForB = 2;
constexpr int MostAbsentForC = 1;
// A triple is skipped when this many digits are absent without it.
constexpr int AbsentToSkip = 5;
// Without a technique move, at most this many filled cells count in the
// technique modes.
constexpr int FilledCapWithoutTechnique = 20;
constexpr int AbsencePenalty = 3;

// What the questions replace: the puzzle and the candidates crossed out.
void ClearForQuestion(Board& t) {
    ClearPuzzle(t);
    t.BaseBlockMap = {};
}

enum class TripleEnd { Done, Question, ConfirmationFailed, Stopped };
enum class VariantEnd { PassesDone, Question, ConfirmationFailed, Stopped };

int CountPatternCells(const Board& t) {
    int n = 0;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) n += t.InitialSet[x][y] == 1 ? 1 : 0;
    }
    return n;
}

DigitFlags PresentDigits(const Board& t) {
    DigitFlags present{};
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (t.CellValue[x][y] != 0) present[t.CellValue[x][y]] = 1;
        }
    }
    return present;
}

class Generator {
  public:
    Generator(Board& t, RandomSource& random, const Board& before, GenerationMode mode,
              const GenerationOptions& options, const GeneratorEvents& events)
        : board_(t),
          random_(random),
          kept_(before),
          mode_(mode),
          options_(options),
          events_(events),
          pattern_(t.InitialSet),
          patternCells_(CountPatternCells(t)),
          budget_(TryBudget(mode, options.wazaLChoice)) {}

    // Grid after grid until the caller stops.
    GenerationOutcome Run() {
        ClearForQuestion(board_);
        board_.InitialSet = pattern_;
        if (events_.started) events_.started();
        for (;;) {
            const GenerationOutcome outcome{RunGrid(), tries_};
            if (outcome.result == GenerationResult::Stopped) {
                board_ = kept_;
                return outcome;
            }
            ClearNonGivens(board_);
            if (!events_.finished || !events_.finished(board_, outcome)) {
                // The last attempt of a used-up budget is no question: the
                // tables go back as after a stop.
                if (outcome.result == GenerationResult::BudgetUsedUp) {
                    board_ = kept_;
                } else {
                    ClearNonGivens(board_);
                }
                return outcome;
            }
            if (outcome.result == GenerationResult::Question) kept_ = board_;
            if (tries_ > windowStart_ + budget_) windowStart_ += budget_;
            bestScore_ = 0;
            bestFilled_ = 0;
            Count(-1);
        }
    }

  private:
    void Count(long tries) {
        if (events_.counting) events_.counting(tries);
    }

    bool StopAsked() const { return events_.stopRequested && events_.stopRequested(); }

    // Variants of one random grid until a question stands or the budget of
    // the window is used up.
    GenerationResult RunGrid() {
        BuildSeedGrid(board_, random_, QuestionSwapRange);
        const Grid<std::int32_t> grid = board_.CellValue;
        for (;;) {
            if (StopAsked()) return GenerationResult::Stopped;
            board_.CellValue = grid;
            ShuffleBoard(board_, random_);
            board_.InitialSet = pattern_;
            StartVariant();
            const VariantEnd end = RunVariant();
            if (end == VariantEnd::Question) return GenerationResult::Question;
            if (end == VariantEnd::Stopped) return GenerationResult::Stopped;
            // Also after a failed confirmation: on a full pattern every
            // variant ends in one, and the budget must still end the window.
            if (tries_ >= windowStart_ + budget_) return GenerationResult::BudgetUsedUp;
        }
    }

    void StartVariant() {
        int k = 0;
        for (int y = 1; y <= 9; ++y) {
            for (int x = 1; x <= 9; ++x) {
                if (pattern_[x][y] == 1) list_[++k] = {{x, y}, board_.CellValue[x][y]};
            }
        }
        Count(-1);
        bestScore_ = 0;
        passBest_ = 0;
        bestFilled_ = 0;
    }

    // Passes over the triples while a pass improves the best score.
    VariantEnd RunVariant() {
        const int triples = patternCells_ / 3;
        for (;;) {
            for (int k = 1; k <= patternCells_; ++k)
                std::swap(list_[k], list_[RandomBelow(random_, patternCells_) + 1]);
            for (int i = 1; i <= triples; ++i) {
                const TripleEnd end = ImproveTriple(i);
                if (end == TripleEnd::Question) return VariantEnd::Question;
                if (end == TripleEnd::Stopped) return VariantEnd::Stopped;
                if (end == TripleEnd::ConfirmationFailed && i == triples) {
                    return VariantEnd::ConfirmationFailed;
                }
            }
            if (passBest_ >= bestScore_) return VariantEnd::PassesDone;
            passBest_ = bestScore_;
        }
    }

    CellDigit& Entry(int triple, int k) { return list_[3 * triple - 2 + k]; }

    void WriteBest(int triple) {
        for (int k = 0; k < 3; ++k) {
            CellDigit& e = Entry(triple, k);
            e.digit = best_[k];
            board_.CellValue[e.cell.x][e.cell.y] = best_[k];
        }
    }

    TripleEnd ImproveTriple(int triple) {
        ClearNonGivens(board_);
        for (int k = 0; k < 3; ++k) {
            const Cell cell = Entry(triple, k).cell;
            start_.xs[k] = cell.x;
            start_.ys[k] = cell.y;
            best_[k] = board_.CellValue[cell.x][cell.y];
            board_.CellValue[cell.x][cell.y] = 0;
        }
        present_ = PresentDigits(board_);
        int absent = 9;
        for (int d = 1; d <= 9; ++d) absent -= present_[d];
        if (absent >= AbsentToSkip) {
            // Nothing to try; the triple keeps its digits.
            WriteBest(triple);
            return TripleEnd::Done;
        }
        ComputeBaseBlocks(board_);
        for (int k = 0; k < 3; ++k) {
            for (int d = 1; d <= 9; ++d) board_.BaseBlockMap[d][start_.xs[k]][start_.ys[k]] = 1;
        }
        start_.blocks = board_.BaseBlockMap;
        start_.open = OpenDigitsOf(board_);
        start_.cells = board_.CellValue;
        const TripleEnd end = TryCombinations(triple, absent);
        if (end == TripleEnd::Done) WriteBest(triple);
        return end;
    }

    int AbsentAfter(int absent, int d) const { return present_[d] == 1 ? absent : absent - 1; }

    int& TripleCell(int k) { return board_.CellValue[start_.xs[k]][start_.ys[k]]; }

    DigitFlags SeenAt(int k) const { return SeenDigits(board_, start_.xs[k], start_.ys[k]); }

    // The digits of C are not cleared between the digits of B, so a digit
    // left in C from the previous B counts as seen.
    TripleEnd TryCombinations(int triple, int absent) {
        const DigitFlags seenA = SeenAt(0);
        for (int a = 1; a <= 9; ++a) {
            const int absA = AbsentAfter(absent, a);
            if (seenA[a] == 1 || absA > MostAbsentForA) continue;
            TripleCell(0) = a;
            TripleCell(1) = 0;
            TripleCell(2) = 0;
            const DigitFlags seenB = SeenAt(1);
            for (int b = 1; b <= 9; ++b) {
                const int absB = AbsentAfter(absA, b);
                if (seenB[b] == 1 || absB > MostAbsentForB) continue;
                Count(tries_);
                TripleCell(1) = b;
                const DigitFlags seenC = SeenAt(2);
                for (int c = 1; c <= 9; ++c) {
                    const int absC = AbsentAfter(absB, c);
                    if (seenC[c] == 1 || absC > MostAbsentForC) continue;
                    if (StopAsked()) return TripleEnd::Stopped;
                    TripleCell(2) = c;
                    ++tries_;
                    const TripleEnd end = Evaluate(triple, {a, b, c}, absC);
                    if (end != TripleEnd::Done) return end;
                }
            }
        }
        return TripleEnd::Done;
    }

    // Scores the combination in A, B, C; once the best combination lets logic
    // fill the board (and, in the technique modes, this one needed a
    // technique), confirms the best one with the rating.
    TripleEnd Evaluate(int triple, std::array<int, 3> digits, int absC) {
        bool techniqueMoves = false;
        int filled = PlayLogic(board_, mode_, options_, start_, techniqueMoves);
        if (filled < 0) return TripleEnd::Done;
        ClearTry(board_, start_);
        const bool techniqueMode = mode_ != GenerationMode::Basic;
        if (techniqueMode && !techniqueMoves && filled > FilledCapWithoutTechnique) {
            filled = FilledCapWithoutTechnique;
        }
        const int score = filled - AbsencePenalty * absC;
        if (score > bestScore_) {
            bestScore_ = score;
            bestFilled_ = filled;
            best_ = digits;
        }
        if (bestFilled_ + patternCells_ < 81) return TripleEnd::Done;
        if (techniqueMode && TooEasy(board_, mode_)) return TripleEnd::Done;
        WriteBest(triple);
        bestFilled_ = 0;
        return Confirmed() ? TripleEnd::Question : TripleEnd::ConfirmationFailed;
    }

    // Rates the question silently: basic questions must stay at ranks 1 and
    // 2 and be unique; technique questions must need rank 3 or more.
    bool Confirmed() const {
        // A board without an open cell scores nothing and needs no technique:
        // the rating would refuse it.
        if (BoardFull(board_.CellValue)) return false;
        const Rating rating =
            RateDifficultyOffscreen(board_, RatingMode::Silent, options_.highSensitivity);
        if (mode_ == GenerationMode::Basic) {
            return (rating.maxRank == 1 || rating.maxRank == 2) && rating.averageTimesTen > 0;
        }
        return rating.maxRank >= 3 && rating.techSweeps != 0;
    }

    Board& board_;
    RandomSource& random_;
    // What a stopped run leaves: the board before the call, then after each
    // question the caller went on from.
    Board kept_;
    const GenerationMode mode_;
    const GenerationOptions options_;
    const GeneratorEvents& events_;
    const Grid<std::int32_t> pattern_;
    const int patternCells_;
    const int budget_;
    std::array<CellDigit, 82> list_{};
    TripleStart start_;
    DigitFlags present_{};
    std::array<int, 3> best_{};
    // Tries since the command started, and the tries at which the current
    // budget window began.
    long tries_ = 0;
    long windowStart_ = 0;
    int bestScore_ = 0;
    int bestFilled_ = 0;
    int passBest_ = 0;
};

GenerationOutcome Refuse(Board& t, const GeneratorEvents& events, GenerationResult result) {
    ClearNonGivens(t);
    const GenerationOutcome outcome{result, 0};
    if (events.finished) events.finished(t, outcome);
    return outcome;
}

}  // namespace

int TryBudget(GenerationMode mode, int wazaLChoice) {
    switch (mode) {
        case GenerationMode::Basic:
            return 200000;
        case GenerationMode::TechniqueL:
            return wazaLChoice == 0 ? 5000 : 50000;
        case GenerationMode::TechniqueH:
            return 5000;
    }
    return 0;
}

GenerationOutcome GenerateQuestion(Board& t, RandomSource& random, GenerationMode mode,
                                   const GenerationOptions& options,
                                   const GeneratorEvents& events) {
    const Board before = t;
    t.CheckMark = {};
    ClearNonGivens(t);
    if (CountPatternCells(t) < MinPatternCells) {
        return Refuse(t, events, GenerationResult::TooFewCells);
    }
    if (HasSparseBandOrStack(t)) return Refuse(t, events, GenerationResult::PatternError);
    return Generator(t, random, before, mode, options, events).Run();
}

}  // namespace kz
