/*
 * Builds the sentence that tells why a digit is ruled out of a cell. ReasonSentence first looks at
 * the item's finding: a subset or a fish has its own sentence, and the rest are contradictions,
 * with a special wording for the box-line case. The asked block supplies the cell, digit and rank,
 * the item supplies the evidence. Each path picks a whole-sentence template, translates it and
 * fills it by name, so a template may ignore values that it doesn't mention.
 */
#include "texts/ReasonSentences.h"

#include <algorithm>

#include "analysis/ReasonCodes.h"
#include "model/DigitBits.h"
#include "texts/Catalogue.h"
#include "texts/ExplanationTexts.h"
#include "texts/NumberList.h"
#include "texts/TextTemplate.h"

namespace kz {
namespace {

// Several lines, "列 1, 5, 9".
std::string LinesText(bool columns, unsigned lines) {
    return FillTemplate(columns ? Tr("列 {list}") : Tr("行 {list}"), {{"list", NumberList(lines)}});
}

// A fish's fin line, "列 7": written as several lines are, but one line.
std::string FinLineText(bool columns, int line) {
    // The source is the same as in LinesText, so the context is what lets a translation word a
    // single line differently, as with singular and plural.
    return FillTemplate(columns ? TrIn("one line", "列 {list}") : TrIn("one line", "行 {list}"),
                        {{"list", Str(line)}});
}

std::string CellList(const std::vector<NamedCell>& cells) {
    std::string text;
    for (const NamedCell& c : cells) {
        const std::string cell =
            FillTemplate(Tr("列{x} 行{y}"), {{"x", Str(c.x)}, {"y", Str(c.y)}});
        // The list grows by nesting: the text so far becomes {list} and the next cell {cell},
        // which leaves the separator to the translation. The cells keep the caller's order, and an
        // empty vector gives an empty text.
        text = text.empty() ? cell
                            : FillTemplate(Tr("{list}、{cell}"), {{"list", text}, {"cell", cell}});
    }
    return text;
}

std::string SubsetSentence(const AskedBlock& b, const SubsetFinding& s,
                           const std::vector<NamedCell>& cells) {
    // The two forms argue in opposite directions: a hidden subset has digits that fit only in
    // these cells, so other digits leave the cells; a naked one has cells that take only these
    // digits, so the digits leave the rest of the unit.
    const std::string pattern =
        s.hidden
            ? Tr("{unit} で {digits} の{count}つの数字が入るのは {cells} の{count}マスだけなので、"
                 "この{count}マスにはほかの数字が入らず、{cell} の {digit} は消えます。")
            : Tr("{unit} の {cells} の{count}マスには {digits} の{count}つの数字しか入らないので、"
                 "{unit} のほかのマスには {digits} が入らず、{cell} の {digit} は消えます。");
    return FillTemplate(pattern, {{"unit", UnitText(s.unit, s.unitNumber)},
                                  {"digits", NumberList(s.digits)},
                                  {"count", Str(s.size)},
                                  {"cells", CellList(cells)},
                                  {"cell", CellText(b.x, b.y)},
                                  {"digit", Str(b.digit)}});
}

std::string FishSentence(const AskedBlock& b, const FishFinding& f) {
    // The finned form also has to name the fin line and the box, since its elimination holds only
    // for cells in that box.
    const std::string pattern =
        f.kind == FishKind::FinnedSwordFish
            ? Tr("{digit} は {base} では {cover} のマスにしか入らず、{fin} でもボックス {box} "
                 "のヒレを除けば {cover} にしか入らないので、ボックス {box} にあって {cover} "
                 "に並ぶ {cell} の {digit} は消えます。")
            : Tr("{digit} は {base} のどれでも {cover} のマスにしか入らないので、{cover} "
                 "のほかのマスには {digit} が入らず、{cell} の {digit} は消えます。");
    // The cover lines run across the base lines, hence the negated flag: base columns 1, 5, 9 go
    // with cover rows. The fin and box values are filled for every kind, but only the finned
    // template uses them.
    return FillTemplate(pattern, {{"digit", Str(b.digit)},
                                  {"base", LinesText(f.columns, f.lines)},
                                  {"cover", LinesText(!f.columns, f.cover)},
                                  {"fin", FinLineText(f.columns, f.finLine)},
                                  {"box", Str(BoxNumber(b.x, b.y))},
                                  {"cell", CellText(b.x, b.y)}});
}

// The two forms of each contradiction: right after the digit is placed (the
// technique explanation), or after the deep trial's passes.
struct ContradictionPatterns {
    int code;
    const char* placed;
    const char* played;
};

constexpr ContradictionPatterns Contradictions[] = {
    {ReasonAllBlocked,
     TrNoop("{cell} に {digit} を置くと、{other} に入る数字がなくなるので、{cell} に {digit} "
            "は入りません。"),
     TrNoop("{cell} に {digit} を仮に置き、確定する数字を{passes}回入れると、{other} "
            "に入る数字がなくなるので、{cell} に {digit} は入りません。")},
    {ReasonCellTwice,
     TrNoop(
         "{cell} に {digit} を置くと、{other} が {d1} にも {d2} にも確定してしまうので、{cell} に "
         "{digit} は入りません。"),
     TrNoop("{cell} に {digit} を仮に置き、確定する数字を{passes}回入れると、{other} が {d1} "
            "にも {d2} にも確定してしまうので、{cell} に {digit} は入りません。")},
    {ReasonColumnTwice,
     TrNoop("{cell} に {digit} を置くと、{unit} の {first} と {second} の両方に {d1} "
            "が確定してしまうので、{cell} に {digit} は入りません。"),
     TrNoop("{cell} に {digit} を仮に置き、確定する数字を{passes}回入れると、{unit} の {first} と "
            "{second} に同じ {d1} が入ってしまうので、{cell} に {digit} は入りません。")},
    {ReasonColumnNoPlace,
     TrNoop(
         "{cell} に {digit} を置くと、{unit} に {d1} を置ける場所がなくなるので、{cell} に {digit} "
         "は入りません。"),
     TrNoop("{cell} に {digit} を仮に置き、確定する数字を{passes}回入れると、{unit} に {d1} "
            "を置ける場所がなくなるので、{cell} に {digit} は入りません。")},
};

// Codes 22..24 and 31..33 share their sentence, with the unit named.
const ContradictionPatterns& PatternsOf(int code) {
    // Relies on the numeric order of the codes: the no-place codes are the highest, the pair codes
    // come below them, and smaller codes stand for themselves. The larger bound must be tested
    // first, or a no-place code would be taken for a pair. For example, 23 is looked up as
    // ReasonColumnTwice.
    const int shared = code >= ReasonColumnNoPlace ? ReasonColumnNoPlace
                       : code >= ReasonColumnTwice ? ReasonColumnTwice
                                                   : code;
    for (const ContradictionPatterns& p : Contradictions) {
        if (p.code == shared) return p;
    }
    // A code without an entry gets the all-blocked wording, so the returned reference is always
    // valid.
    return Contradictions[0];
}

// The unit a contradiction item names.
std::string ItemUnit(const ExplanationItem& i) {
    switch (i.code) {
        case ReasonColumnTwice:
        case ReasonColumnNoPlace:
            return UnitText(UnitKind::Column, i.x);
        case ReasonRowTwice:
        case ReasonRowNoPlace:
            return UnitText(UnitKind::Row, i.y);
        case ReasonBoxTwice:
            // A box pair's unit is worked out from its first cell, whereas a box without a place
            // is read from the item's own box field.
            return UnitText(UnitKind::Box, BoxNumber(i.x, i.y));
        case ReasonBoxNoPlace:
            return UnitText(UnitKind::Box, i.box);
        default:
            return "";
    }
}

// The second cell of a pair: a column pair shares x, a row pair y.
NamedCell SecondCell(const ExplanationItem& i) {
    if (i.code == ReasonColumnTwice) return {i.x, i.y2};
    if (i.code == ReasonRowTwice) return {i.x2, i.y};
    return {i.x2, i.y2};
}

// Fills one set of values for all contradictions; those without meaning for the item's code, such
// as the second cell of an all-blocked cell, go unused because its template doesn't name them.
std::string ContradictionSentence(const AskedBlock& b, const ExplanationItem& i) {
    const ContradictionPatterns& p = PatternsOf(i.code);
    // Ranks 6 and 7 are the trial ranks, so their sentence speaks of a tentative digit and counts
    // the passes: rank - 5 gives 1 for rank 6 and 2 for rank 7. Other ranks give a meaningless
    // count, but the placed forms have no {passes}.
    const bool played = b.rank == 6 || b.rank == 7;
    const NamedCell second = SecondCell(i);
    // Digits 8 and 3 are named as 3 and 8. With d2 at 0 there is only one digit, and the check
    // keeps that 0 out of the minimum: d1 = 7 and d2 = 0 give 7, not 0.
    return FillTemplate(Tr(played ? p.played : p.placed),
                        {{"cell", CellText(b.x, b.y)},
                         {"digit", Str(b.digit)},
                         {"passes", Str(b.rank - 5)},
                         {"other", CellText(i.x, i.y)},
                         {"first", CellText(i.x, i.y)},
                         {"second", CellText(second.x, second.y)},
                         {"unit", ItemUnit(i)},
                         {"d1", Str(std::min(i.d1, i.d2 == 0 ? i.d1 : i.d2))},
                         {"d2", Str(std::max(i.d1, i.d2))}});
}

// A rank-2 block: the box's places for the digit all lie on the lines
// through the cell.
bool IsBoxLine(const AskedBlock& b, const ExplanationItem& i) {
    // The missing digit must be the asked one and the box must not be the cell's own; otherwise
    // the claim that its places share a line with the cell wouldn't follow, and the general
    // contradiction sentence is used.
    return b.rank == 2 && i.code == ReasonBoxNoPlace && i.d1 == b.digit &&
           i.box != BoxNumber(b.x, b.y);
}

std::string BoxLineSentence(const AskedBlock& b, const ExplanationItem& i) {
    return FillTemplate(
        Tr("ボックス {box} で {digit} が入るマスはどれも {cell} と同じ列か行にあるので、{cell} に "
           "{digit} を置くとボックス {box} に {digit} の場所がなくなり、{cell} に {digit} "
           "は入りません。"),
        {{"box", Str(i.box)}, {"digit", Str(b.digit)}, {"cell", CellText(b.x, b.y)}});
}

}  // namespace

std::string ReasonSentence(const AskedBlock& block, const ExplanationItem& item,
                           const std::vector<NamedCell>& cells) {
    // The findings are tested before the code, because subset and fish items are explained by
    // their finding and the contradiction table has no entry for them.
    if (const auto* subset = std::get_if<SubsetFinding>(&item.technique.finding)) {
        return SubsetSentence(block, *subset, cells);
    }
    if (const auto* fish = std::get_if<FishFinding>(&item.technique.finding)) {
        return FishSentence(block, *fish);
    }
    // Must come before the general sentence, which would also accept this item but wouldn't say
    // why the box loses its places.
    if (IsBoxLine(block, item)) return BoxLineSentence(block, item);
    return ContradictionSentence(block, item);
}

}  // namespace kz
