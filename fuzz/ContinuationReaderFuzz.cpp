// Any bytes as the content of a continuation file: the reader must neither
// crash nor index outside a table, and a state it took over completely must be
// written and read back unchanged.
#include <cstdint>

#include "model/ContinuationFile.h"
#include "model/TextLines.h"

namespace {

kz::Tables StartupTables() {
    kz::Tables t;
    kz::SetStartupOptions(t);
    kz::ResetAll(t);
    return t;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kz;
    const TextFile file =
        TextFileFromBytes({reinterpret_cast<const char*>(data), size}, ContinuationMaxLines);
    Tables t = StartupTables();
    const ContinuationTakeOver taken = TakeOverContinuation(t, file.lines);
    if (taken.result.status != TakeOverStatus::Done) return 0;

    const Point window{taken.window.left.value(), taken.window.top.value()};
    const std::vector<std::string> written = ContinuationLines(t, window);
    const TextFile again = TextFileFromBytes(TextFileBytes(written), ContinuationMaxLines);
    Tables u = StartupTables();
    const ContinuationTakeOver retaken = TakeOverContinuation(u, again.lines);
    if (retaken.result.status != TakeOverStatus::Done || ContinuationLines(u, window) != written)
        __builtin_trap();
    return 0;
}
