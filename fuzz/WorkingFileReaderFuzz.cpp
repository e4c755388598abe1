// Any bytes as the content of a working-environment file: the reader must
// neither crash nor index outside a table, and a board it took over completely
// must be written and read back unchanged.
#include <cstdint>

#include "model/TextLines.h"
#include "model/WorkingFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kz;
    const TextFile file =
        TextFileFromBytes({reinterpret_cast<const char*>(data), size}, WorkingFileMaxLines);
    Tables t;
    SetStartupOptions(t);
    ResetAll(t);
    if (TakeOverWorkingFile(t, file.lines).status != TakeOverStatus::Done) return 0;

    const std::vector<std::string> written = WorkingFileLines(t);
    const TextFile again = TextFileFromBytes(TextFileBytes(written), WorkingFileMaxLines);
    Tables u;
    SetStartupOptions(u);
    ResetAll(u);
    if (TakeOverWorkingFile(u, again.lines).status != TakeOverStatus::Done ||
        WorkingFileLines(u) != written || u.TraceLen != t.TraceLen)
        __builtin_trap();
    return 0;
}
