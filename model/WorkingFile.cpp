#include "model/WorkingFile.h"

#include "model/BoardSection.h"
#include "model/Trace.h"

namespace kz {

std::vector<std::string> WorkingFileLines(const Tables& t) {
    std::vector<std::string> lines{WorkingFileTag};
    AppendBoardSection(t, lines);
    lines.insert(lines.end(), {"", "end DATA"});
    return lines;
}

TakeOverResult TakeOverWorkingFile(Tables& t, const std::vector<std::string>& lines) {
    FieldReader r(lines);
    // The tag is checked on all lines joined with a space after each; as the
    // tag holds no space, that is the same as line 0 starting with it.
    if (!r.Line(0).starts_with(WorkingFileTag)) return {TakeOverStatus::NotTagged, {}};
    // The size line must be a number, but opening a board keeps the window's size.
    // The board is read into a copy first, so that a bad character anywhere in
    // the file leaves every table as it was.
    Tables read = t;
    if (!r.Number(PanelSizeLine) || !TakeOverBoard(read, r)) return r.Stopped();
    t.CellValue = read.CellValue;
    t.InitialSet = read.InitialSet;
    t.CheckMark = read.CheckMark;
    RebuildTrace(t);
    t.WireUsed = {};
    t.BlockMode = BlockMode::None;
    t.AnswerMode = AnswerMode::None;
    MarkModes(t);
    t.MaxWazaRank = 0;
    t.WazaRank = 0;
    return {};
}

}  // namespace kz
