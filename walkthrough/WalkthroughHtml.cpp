/*
 * Turns a finished walk into printable HTML by joining strings. The opening leaves the body
 * element open, sections follow, and the closing ends it, so the three must be written in that
 * order. Within a section each step becomes a list of word pieces, which PackWords groups into
 * page-sized parts, and each part is set beside its own copy of the board picture. Text is escaped
 * once, at the point where it enters the markup; strings that already hold markup are joined as
 * they are.
 */
#include "walkthrough/WalkthroughHtml.h"

#include <set>
#include <tuple>

#include "model/BoardText.h"
#include "platform/BlockColours.h"
#include "texts/Catalogue.h"
#include "texts/LevelNames.h"
#include "texts/TextTemplate.h"
#include "texts/WalkthroughTexts.h"
#include "walkthrough/BoardSvg.h"
#include "walkthrough/PrintedParts.h"

namespace kz {
namespace {

// Texts may hold '<' and '&' (a finned fish names its fin line "<7>").
std::string Escaped(const std::string& text) {
    // Apostrophes pass through unchanged, so the result suits element content and double-quoted
    // attributes, not single-quoted ones.
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Escapes `text` itself, so callers pass plain text. Markup given here would show up as visible
// tags, which is why nested elements are joined by hand elsewhere. The tag is written as given.
std::string Element(const std::string& tag, const std::string& text) {
    return "<" + tag + ">" + Escaped(text) + "</" + tag + ">";
}

std::string MovesList(const WalkStep& step) {
    std::string html = "<ul class=\"moves\">";
    for (const WalkMove& m : step.moves) {
        html += Element("li", MoveSentence(m.x, m.y, m.digit, m.why.unit, m.why.index));
    }
    return html + "</ul>";
}

// Returns text that is already escaped: the title and each further line are escaped before they
// enter the template, and the growing text goes back in as {item} without a second pass. A title
// "<7>" becomes "&lt;7&gt;"; escaping it again would print the entities literally. Empty lines are
// skipped, so an item with only a title never meets the template.
std::string ItemText(const WordedItem& item) {
    std::string text = Escaped(item.lines.title);
    for (const std::string& line : {item.lines.line2, item.lines.line3}) {
        if (!line.empty()) {
            text = FillTemplate(Tr("{item}　{line}"), {{"item", text}, {"line", Escaped(line)}});
        }
    }
    return text;
}

// The item text is joined without Escaped because ItemText has done that already, while the
// sentence is still plain and needs it here.
std::string ReasonHtml(const BlockReason& reason) {
    return "<dd><span class=\"item\">" + ItemText(reason.marked.item) + "</span><br>" +
           Escaped(reason.sentence) + "</dd>";
}

// Calls `visit` for each block of the step once (a block can close places for
// more than one move).
template <typename Visit>
void ForEachBlockOnce(const WalkStep& step, Visit visit) {
    // Blocks are told apart by cell and digit. If two moves both list digit 5 at the same cell,
    // only the first is visited, so blocks keep the order in which the moves name them.
    std::set<std::tuple<int, int, int>> shown;
    for (const WalkMove& m : step.moves) {
        for (const ClosedPlace& p : m.blocks) {
            if (shown.emplace(p.x, p.y, p.digit).second) visit(p);
        }
    }
}

// Gives one piece per reason, each with the same heading kept apart from its own markup, so a
// block with many reasons can be divided between parts. The line estimate covers the item text and
// the sentence, not the heading.
std::vector<WordsPiece> ReasonPieces(const ClosedPlace& p) {
    const std::string heading = Element("dt", BlockHeading(p.x, p.y, p.digit, p.rank));
    std::vector<WordsPiece> pieces;
    for (const BlockReason& r : p.reasons) {
        pieces.push_back({ReasonHtml(r), heading,
                          PrintedLines(ItemText(r.marked.item)) + PrintedLines(r.sentence)});
    }
    return pieces;
}

// The moves, then each block of rank 2 and above once with the distinct items
// of its explanation in sentences (only those ranks have items); a trial's
// block points to its own picture.
std::vector<WordsPiece> StepPieces(const WalkStep& step) {
    // The list of moves is a single piece without a heading and is never divided. Its height is
    // one line per move plus one: three moves count as 4.
    std::vector<WordsPiece> pieces{{MovesList(step), "", static_cast<int>(step.moves.size()) + 1}};
    ForEachBlockOnce(step, [&](const ClosedPlace& p) {
        // Blocks without reasons add nothing here, so their closed places are left to the board
        // picture.
        if (p.reasons.empty()) return;
        if (p.trial) {
            pieces.push_back({Element("dd", SeeTrialLine()),
                              Element("dt", BlockHeading(p.x, p.y, p.digit, p.rank)),
                              PrintedLines(SeeTrialLine())});
            return;
        }
        const std::vector<WordsPiece> reasons = ReasonPieces(p);
        pieces.insert(pieces.end(), reasons.begin(), reasons.end());
    });
    return pieces;
}

// Parts of one page each: the first under `title`, the others continuing it,
// each with the board again.
std::string PartsHtml(const std::string& kind, const std::string& heading, const std::string& title,
                      const std::string& board, const std::vector<WordsPiece>& pieces) {
    // No markup comes out if PackWords returns no parts. Otherwise the first part alone has the
    // plain title and class; later ones add the class "continued" and the continuing title.
    std::string html;
    bool first = true;
    for (const std::string& words : PackWords(pieces)) {
        html += "<div class=\"" + kind + (first ? "" : " continued") + "\">" +
                Element(heading, first ? title : ContinuedTitle(title)) + "<div class=\"pair\">" +
                board + "<div class=\"words\">" + words + "</div></div></div>\n";
        first = false;
    }
    return html;
}

// The trials follow after all parts of their step, in the same order as the lines that point to
// them, since both passes use ForEachBlockOnce. Their titles repeat the step's number to tie them
// to it.
std::string StepHtml(const std::string& puzzle, const WalkStep& step, int number) {
    std::string html = PartsHtml("step", "h3", StepTitle(number, step.rank),
                                 StepBoardSvg(puzzle, step), StepPieces(step));
    ForEachBlockOnce(step, [&](const ClosedPlace& p) {
        if (!p.trial) return;
        const TrialReplay& trial = *p.trial;
        html +=
            PartsHtml("trial", "h4", TrialTitle(number, trial.x, trial.y, trial.digit, trial.rank),
                      TrialBoardSvg(puzzle, trial), ReasonPieces(p));
    });
    return html;
}

std::string EndHtml(const std::string& puzzle, const RoadEnd& end) {
    std::string html = "<div class=\"end\">" + Element("h3", EndLine(false)) +
                       Element("p", EndSolutionsLine(end.solutions)) +
                       Element("p", EndAdvice(end.solutions));
    // Only a single solution has a picture: with any other count `end.solution` is empty.
    if (end.solutions == 1) {
        html += "<figure>" + SolutionBoardSvg(puzzle, end) +
                Element("figcaption", SolutionCaption()) + "</figure>";
    }
    return html + "</div>\n";
}

std::string Swatch(Rgb colour) {
    return "<span class=\"swatch\" style=\"background:" + HexColour(colour) + "\"></span>";
}

std::string LegendHtml() {
    const LegendTexts legend = WalkthroughLegend();
    std::string html = "<div class=\"legend\">" + Element("h2", legend.title) +
                       "<div class=\"pair\"><div class=\"keycell\">" + CandidateKeySvg() +
                       Element("p", legend.candidatePlaces) + "</div><div class=\"words\">" +
                       Element("p", legend.rankColours) + "<ul class=\"ranks\">";
    // Ranks 1 to 7 get a swatch; rank 8 closes no place by a technique but marks the end of the
    // walk.
    for (int rank = 1; rank <= 7; ++rank) {
        html += "<li>" + Swatch(BlockColour(rank)) + Escaped(RankTitle(rank)) + "</li>";
    }
    html += "</ul><ul class=\"marks\">";
    const std::pair<Rgb, std::string> marks[] = {{clRed, legend.moveDot},
                                                 {GivenBackground, legend.givenCell},
                                                 {MarkColour(1), legend.triedCell},
                                                 {MarkColour(2), legend.firstPass},
                                                 {MarkColour(3), legend.secondPass},
                                                 {ShadedLine, legend.shadedLines}};
    for (const auto& [colour, text] : marks) {
        html += "<li>" + Swatch(colour) + Escaped(text) + "</li>";
    }
    // This swatch is an outline, not a filled square, so its look comes from the stylesheet's
    // `.swatch.outline` instead of an inline background.
    html += "<li><span class=\"swatch outline\"></span>" + Escaped(legend.markedCells) + "</li>";
    return html + "</ul></div></div></div>\n";
}

}  // namespace

// The raw strings are broken off only where the language code, the title and the legend go in. The
// classes used by the functions above are styled here, so renaming one means changing both places.
// The rules against breaks inside a step, trial or end block rely on PartsHtml having cut long
// ones into parts.
std::string WalkthroughHtmlOpening() {
    return R"(<!DOCTYPE html>
<html lang=")" +
           std::string(LanguageCode(CurrentLanguage())) +
           R"(">
<head>
<meta charset="utf-8">
<title>)" + Escaped(WalkthroughTitle()) +
           R"(</title>
<style>
body { font-family: "IPAGothic", "IPAexGothic", sans-serif; margin: 1em auto; max-width: 1240px;
       padding: 0 1em; color: #000; }
h2 { font-size: 1.2em; margin: 0.5em 0 0.2em; }
h2 code { font-size: 0.85em; }
h3, h4 { font-size: 1em; margin: 0 0 0.4em; }
.rating, .count, .end p { margin: 0.2em 0; }
.step, .trial, .end, .legend { padding: 0.8em 0; border-top: 1px solid #C0C0C0;
        break-inside: avoid; page-break-inside: avoid; }
.trial { border-top-style: dashed; }
.pair { display: flex; flex-wrap: wrap; gap: 1em; align-items: flex-start; }
svg.board { flex: none; width: 400px; height: 400px; }
svg.key { flex: none; }
.words { flex: 1 1 20em; font-size: 0.95em; line-height: 1.45; }
ul.moves { margin: 0 0 0.5em; padding-left: 1.2em; }
dl.blocks { margin: 0; }
dl.blocks dt { font-weight: bold; margin-top: 0.4em; }
dl.blocks dd { margin: 0.15em 0 0.3em 1.2em; }
.item { color: #505050; font-size: 0.9em; }
.legend ul { list-style: none; padding: 0; margin: 0.3em 0; columns: 2; column-gap: 1em; }
.legend li { margin: 0.15em 0; }
.swatch { display: inline-block; width: 1.1em; height: 1.1em; margin-right: 0.4em;
          vertical-align: -0.2em; border: 1px solid #808080; }
.swatch.outline { background: #FFF; border: 2px solid #FF0000; }
.keycell { flex: 0 0 9em; font-size: 0.9em; }
.keycell p { margin: 0.3em 0; }
figure { margin: 0.5em 0; }
section.puzzle + section.puzzle { break-before: page; page-break-before: always; }
@page { size: A4; margin: 12mm; }
@media print {
  body { margin: 0; padding: 0; max-width: none; }
  svg.board { width: 85mm; height: 85mm; }
}
</style>
</head>
<body>
)" + Element("h1", WalkthroughTitle()) +
           "\n" + LegendHtml();
}

std::string WalkthroughHtmlSection(long long line, const std::string& puzzle, const Rating& rating,
                                   const Walkthrough& walk) {
    std::string html = "<section class=\"puzzle\">\n<h2>" + std::to_string(line) + ": <code>" +
                       Escaped(puzzle) + "</code></h2>\n";
    html +=
        "<p class=\"rating\">" +
        Escaped(RatingLine(LevelName(rating.level), rating.level, rating.minutes, rating.code)) +
        "</p>\n";
    html += "<p class=\"count\">" + Escaped(StepCountLine(static_cast<int>(walk.steps.size()))) +
            "</p>\n";
    int number = 0;
    // Steps are numbered from 1 within each puzzle, because the counter is raised before the call.
    for (const WalkStep& step : walk.steps) html += StepHtml(puzzle, step, ++number);
    if (walk.end) {
        html += EndHtml(puzzle, *walk.end);
    } else {
        // A walk without `end` has either filled the board or stopped because nothing was placed.
        // A '.' stands for an empty cell, so one left in the final board means unsolved.
        const bool solved = walk.solved.find('.') == std::string::npos;
        html += "<p class=\"end\">" + Escaped(EndLine(solved)) + "</p>\n";
    }
    return html + "</section>\n";
}

std::string WalkthroughHtmlClosing() {
    return "</body>\n</html>\n";
}

std::string RatedWalkthroughSection(Board& board, long long line, const std::string& puzzle,
                                    bool highSensitivity) {
    // The rating has to come before the walk, which places its moves on this same board and would
    // leave the rating a filled position.
    const Rating rating = RateDifficultyOffscreen(board, RatingMode::ShowPanel, highSensitivity);
    return WalkthroughHtmlSection(line, puzzle, rating, WalkThrough(board, highSensitivity));
}

// Works on a board of its own, so the caller's position is not touched.
std::string WalkthroughHtmlDocument(const std::string& puzzle, bool highSensitivity) {
    Board board;
    LoadGivens(board, puzzle);
    return WalkthroughHtmlOpening() + RatedWalkthroughSection(board, 1, puzzle, highSensitivity) +
           WalkthroughHtmlClosing();
}

}  // namespace kz
