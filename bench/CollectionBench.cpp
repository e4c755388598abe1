#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "model/PuzzleCollection.h"

namespace kz {
namespace {

// A collection file of `lines` puzzle lines with a comment now and then, as
// published collections are laid out; written once per run under the
// temporary folder.
std::string CollectionFile(int lines) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("kz-bench-collection-" + std::to_string(lines) + ".txt"))
                                 .string();
    std::ofstream out(path, std::ios::binary);
    std::string puzzle =
        "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";
    for (int i = 0; i < lines; ++i) {
        if (i % 1000 == 0) out << "# part " << i / 1000 << "\n";
        // Relabel the digits so that every line differs.
        for (char& c : puzzle) {
            if (c != '.') c = c == '9' ? '1' : static_cast<char>(c + 1);
        }
        out << puzzle << " #" << i << "\n";
    }
    return path;
}

void BM_OpenCollection(benchmark::State& state) {
    const std::string path = CollectionFile(static_cast<int>(state.range(0)));
    std::size_t count = 0, offsetBytes = 0;
    for (auto _ : state) {
        const CollectionIndex index = IndexCollection(path);
        count = index.collection.Count();
        offsetBytes = index.collection.offsets.capacity() * sizeof(std::uint32_t);
        benchmark::DoNotOptimize(count);
    }
    state.counters["puzzles"] = static_cast<double>(count);
    // Memory kept for the open collection: its offsets, not its text.
    state.counters["bytesPerPuzzle"] =
        static_cast<double>(offsetBytes) / static_cast<double>(count);
    state.counters["fileBytes"] = static_cast<double>(std::filesystem::file_size(path));
    std::remove(path.c_str());
}
BENCHMARK(BM_OpenCollection)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_ReadCollectionPuzzle(benchmark::State& state) {
    const std::string path = CollectionFile(50000);
    const CollectionIndex index = IndexCollection(path);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadCollectionPuzzle(index.collection, i));
        i = (i + 7919) % index.collection.Count();
    }
    std::remove(path.c_str());
}
BENCHMARK(BM_ReadCollectionPuzzle)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kz
