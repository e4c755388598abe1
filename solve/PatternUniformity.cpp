#include <array>

#include "model/DigitBits.h"
#include "solve/Patterns.h"

namespace kz {
namespace {

// Penalty weight of a unit holding k givens, k = 0..9: empty and nearly empty
// units count far below the mean, crowded ones far above it. The larger count
// range tolerates crowded units more.
constexpr std::array<std::array<float, 10>, 2> UnitWeights{{
    {-4.0f, -1.5f, 2.0f, 3.0f, 5.5f, 10.0f, 16.5f, 25.0f, 35.5f, 48.0f},
    {-4.0f, -1.5f, 2.0f, 3.0f, 4.0f, 7.0f, 10.0f, 13.0f, 16.0f, 19.0f},
}};

// How many of the 27 units hold k givens, k = 0..9.
std::array<int, 10> UnitCountHistogram(const Board& t, int& total) {
    std::array<int, 10> hist{};
    std::array<int, 10> columns{}, rows{}, boxes{};
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (t.CellValue[x][y] == 0) continue;
            ++columns[x];
            ++rows[y];
            ++boxes[BoxNumber(x, y)];
        }
    }
    total = 0;
    for (int i = 1; i <= 9; ++i) {
        ++hist[columns[i]];
        ++hist[rows[i]];
        ++hist[boxes[i]];
        total += columns[i];
    }
    return hist;
}

}  // namespace

bool CheckUniformity(const Board& t, int attempt, bool moreGivens) {
    const int h = moreGivens ? 1 : 0;
    const float limit = static_cast<float>(attempt) / 20000.0f + 1.0f + static_cast<float>(h);
    int total = 0;
    const std::array<int, 10> hist = UnitCountHistogram(t, total);
    // The spread is scaled by total - 17; at 17 givens and below it has no meaning.
    if (total <= 17) return true;
    const float mean = static_cast<float>(total) / 9.0f;
    const auto& w = UnitWeights[static_cast<std::size_t>(h)];
    float sum = 0.0f;
    for (int c = 0; c <= 9; ++c) {
        const float d = w[static_cast<std::size_t>(c)] - mean;
        sum += static_cast<float>(hist[static_cast<std::size_t>(c)]) * d * d;
    }
    const float spread = sum / 27.0f * 6.0f / static_cast<float>(total - 17);
    return spread <= limit;
}

}  // namespace kz
