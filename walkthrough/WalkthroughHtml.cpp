#include "walkthrough/WalkthroughHtml.h"

#include <set>
#include <tuple>

#include "model/BoardText.h"
#include "texts/LevelNames.h"
#include "texts/WalkthroughTexts.h"
#include "walkthrough/BoardSvg.h"

namespace kz {
namespace {

// Texts may hold '<' and '&' (a finned fish names its fin line "<7>").
std::string Escaped(const std::string& text) {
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

std::string ItemText(const WordedItem& item) {
    std::string text = Escaped(item.lines.title);
    for (const std::string& line : {item.lines.line2, item.lines.line3}) {
        if (!line.empty()) text += "<br>" + Escaped(line);
    }
    return text;
}

// Each block of rank 2 and above once, with the items of its explanation
// (only those ranks have items).
std::string BlockExplanations(const WalkStep& step) {
    std::set<std::tuple<int, int, int>> shown;
    std::string html;
    for (const WalkMove& m : step.moves) {
        for (const ClosedPlace& p : m.blocks) {
            if (p.items.empty() || !shown.emplace(p.x, p.y, p.digit).second) continue;
            html += Element("dt", BlockHeading(p.x, p.y, p.digit, p.rank));
            for (const WordedItem& item : p.items) html += "<dd>" + ItemText(item) + "</dd>";
        }
    }
    return html.empty() ? html : "<dl class=\"blocks\">" + html + "</dl>";
}

std::string StepHtml(const std::string& puzzle, const WalkStep& step, int number) {
    return "<div class=\"step\">" + StepBoardSvg(puzzle, step) + "<div class=\"words\">" +
           Element("h3", StepTitle(number, step.rank)) + MovesList(step) + BlockExplanations(step) +
           "</div></div>\n";
}

}  // namespace

std::string WalkthroughHtmlOpening() {
    return R"(<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="utf-8">
<title>)" + Escaped(WalkthroughTitle()) +
           R"(</title>
<style>
body { font-family: "IPAGothic", "IPAexGothic", sans-serif; margin: 1em; color: #000; }
h2 { font-size: 1.2em; margin: 0.5em 0 0.2em; }
h2 code { font-size: 0.85em; }
h3 { font-size: 1em; margin: 0 0 0.4em; }
.rating, .count, .end { margin: 0.2em 0; }
.step { display: flex; gap: 1em; align-items: flex-start; padding: 0.8em 0;
        border-top: 1px solid #C0C0C0; break-inside: avoid; page-break-inside: avoid; }
.step svg.board { flex: none; width: 70mm; height: 70mm; }
.words { font-size: 0.9em; }
ul.moves { margin: 0 0 0.5em; padding-left: 1.2em; }
dl.blocks { margin: 0; }
dl.blocks dt { font-weight: bold; margin-top: 0.3em; }
dl.blocks dd { margin: 0.1em 0 0.1em 1.2em; }
section.puzzle + section.puzzle { break-before: page; page-break-before: always; }
@page { size: A4; margin: 12mm; }
@media print { body { margin: 0; } }
</style>
</head>
<body>
)" + Element("h1", WalkthroughTitle()) +
           "\n";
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
    for (const WalkStep& step : walk.steps) html += StepHtml(puzzle, step, ++number);
    const bool solved = walk.solved.find('.') == std::string::npos;
    html += "<p class=\"end\">" + Escaped(EndLine(solved)) + "</p>\n</section>\n";
    return html;
}

std::string WalkthroughHtmlClosing() {
    return "</body>\n</html>\n";
}

std::string RatedWalkthroughSection(Board& board, long long line, const std::string& puzzle,
                                    bool highSensitivity) {
    const Rating rating = RateDifficultyOffscreen(board, RatingMode::ShowPanel, highSensitivity);
    return WalkthroughHtmlSection(line, puzzle, rating, WalkThrough(board, highSensitivity));
}

std::string WalkthroughHtmlDocument(const std::string& puzzle, bool highSensitivity) {
    Board board;
    LoadGivens(board, puzzle);
    return WalkthroughHtmlOpening() + RatedWalkthroughSection(board, 1, puzzle, highSensitivity) +
           WalkthroughHtmlClosing();
}

}  // namespace kz
