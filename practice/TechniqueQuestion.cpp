#include "practice/TechniqueQuestion.h"

#include <utility>

#include "analysis/TechniqueDriver.h"
#include "model/DigitBits.h"
#include "model/Givens.h"
#include "practice/GivenOrbits.h"
#include "solve/SeedGrid.h"
#include "solve/Shuffle.h"
#include "solve/SolutionCounter.h"
#include "walkthrough/TechniqueSteps.h"

namespace kz {
namespace {

// The swap range of the seed grid's diagonal, as the question generator draws it.
constexpr int SeedSwapRange = 9;

std::size_t IndexOf(Cell c) {
    return static_cast<std::size_t>(CounterIndex(c));
}

void PutCells(Board& t, const CellDigits& cells) {
    for (int y = 1; y <= 9; ++y) {
        for (int x = 1; x <= 9; ++x) t.CellValue[x][y] = cells[IndexOf({x, y})];
    }
}

// The highest rank the driver's walk of `cells` needs, placing every move of
// each step as the walkthrough does; a rank above `limit` as soon as a step
// needs one, which the driver is spared from working out.
int WalkRank(const CellDigits& cells, int limit, bool highSensitivity) {
    Board b;
    PutCells(b, cells);
    const TechniqueOptions options{.blockMode = BlockMode::Technique,
                                   .answerMode = AnswerMode::None,
                                   .highSensitivity = highSensitivity,
                                   .highestRank = limit};
    while (!BoardFull(b.CellValue)) {
        RunTechniques(b, options);
        if (b.WazaRank > limit) return b.WazaRank;
        if (PlaceDeterminedMoves(b) == 0) return RankNoProgress;
    }
    return b.MaxWazaRank;
}

enum class Thinning { Reached, Missed, Stopped };

class TechniqueQuestionMaker {
  public:
    TechniqueQuestionMaker(RandomSource& random, const TechniqueQuestionOptions& options,
                           const TechniqueQuestionEvents& events)
        : random_(random),
          options_(options),
          events_(events),
          rank_(PracticeRank(options.technique)),
          orbits_(GivenOrbits(options.symmetry)) {}

    // The next question, or nullopt when a stop was asked first.
    std::optional<CellDigits> NextQuestion(std::vector<int>& steps) {
        for (;;) {
            CellDigits question = DrawGrid();
            switch (Thin(question)) {
                case Thinning::Stopped:
                    return std::nullopt;
                case Thinning::Missed:
                    continue;
                case Thinning::Reached:
                    break;
            }
            steps = StepsOf(question);
            if (!steps.empty()) return question;
        }
    }

    long Tries() const { return tries_; }

  private:
    CellDigits DrawGrid() {
        Board grid;
        BuildSeedGrid(grid, random_, SeedSwapRange);
        ShuffleBoard(grid, random_);
        return ReadCellDigits(grid);
    }

    void ShuffleOrbits() {
        for (std::size_t i = orbits_.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(RandomBelow(random_, static_cast<int>(i)));
            std::swap(orbits_[i - 1], orbits_[j]);
        }
    }

    // Takes away the givens of each orbit in turn where the question stays
    // unique and within the technique's rank; Reached when the question left
    // needs that rank.
    Thinning Thin(CellDigits& question) {
        ShuffleOrbits();
        int reached = 0;
        for (const std::vector<Cell>& orbit : orbits_) {
            if (events_.stopRequested && events_.stopRequested()) return Thinning::Stopped;
            CellDigits fewer = question;
            for (const Cell& c : orbit) fewer[IndexOf(c)] = 0;
            ++tries_;
            if (events_.counting) events_.counting(tries_);
            if (CountSolutions(fewer).count != 1) continue;
            const int rank = WalkRank(fewer, rank_, options_.highSensitivity);
            if (rank > rank_) continue;
            question = fewer;
            reached = rank;
        }
        return reached == rank_ ? Thinning::Reached : Thinning::Missed;
    }

    // The steps of the question's walkthrough where the technique forces a
    // move, or none when it is not a question for the technique.
    std::vector<int> StepsOf(const CellDigits& question) const {
        Board b;
        PutCells(b, question);
        const Walkthrough walk = WalkThrough(b, options_.highSensitivity);
        if (!WalkthroughPractises(walk, options_.technique)) return {};
        return TechniqueSteps(walk, options_.technique);
    }

    RandomSource& random_;
    const TechniqueQuestionOptions& options_;
    const TechniqueQuestionEvents& events_;
    int rank_;
    std::vector<std::vector<Cell>> orbits_;
    long tries_ = 0;
};

void PutQuestion(Board& board, const CellDigits& question) {
    ClearPuzzle(board);
    PutCells(board, question);
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) board.InitialSet[x][y] = board.CellValue[x][y] != 0 ? 1 : 0;
    }
}

}  // namespace

TechniqueQuestionOutcome GenerateForTechnique(Board& board, RandomSource& random,
                                              const TechniqueQuestionOptions& options,
                                              const TechniqueQuestionEvents& events) {
    TechniqueQuestionMaker maker(random, options, events);
    TechniqueQuestionOutcome outcome;
    for (;;) {
        const std::optional<CellDigits> question = maker.NextQuestion(outcome.steps);
        outcome.tries = maker.Tries();
        if (!question) {
            outcome.result = TechniqueQuestionResult::Stopped;
            outcome.steps.clear();
            return outcome;
        }
        PutQuestion(board, *question);
        if (!events.finished || !events.finished(board, outcome)) return outcome;
    }
}

}  // namespace kz
