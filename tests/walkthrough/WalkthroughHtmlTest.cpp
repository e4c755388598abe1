// The HTML walkthrough is one valid HTML5 document, checked by Debian's
// html5lib in its strict mode, that needs nothing outside itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <tuple>

#include "support/CliRun.h"
#include "support/JapaneseText.h"
#include "support/PuzzleFiles.h"
#include "support/TempFolder.h"
#include "walkthrough/WalkthroughHtml.h"

namespace kz {
namespace {

// Line 17 of magictour top1465: its walk explains a finned fish, whose texts
// name the fin line in angle brackets.
const std::string FinnedFish =
    "4.3.....2...6.1...8...........5..79.2...3.....1..........84.....9....6...7.....5.";

// Exit status of html5lib's strict parse of the file.
int StrictParse(const std::string& path) {
    const std::string command =
        "/usr/bin/python3 -c 'import sys, html5lib; "
        "html5lib.HTMLParser(strict=True).parse(open(sys.argv[1], \"rb\"))' '" +
        path + "'";
    return std::system(command.c_str());
}

// The trials the document draws: each block with a trial once per step.
std::size_t TrialsDrawn(const nlohmann::json& walk) {
    std::size_t trials = 0;
    for (const auto& step : walk["steps"]) {
        std::set<std::tuple<int, int, int>> seen;
        for (const auto& move : step["moves"]) {
            for (const auto& b : move["blocks"]) {
                if (b.contains("trial") && seen.emplace(b["x"], b["y"], b["digit"]).second)
                    ++trials;
            }
        }
    }
    return trials;
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(WalkthroughHtml, OneStrictlyValidDocumentWithAStepPerPathStep) {
    std::string input = FinnedFish + "\nnot a puzzle\n";
    for (const auto& r : testing::ReadPuzzles("hard/royle_17clue_49158.txt", 2))
        input += r.puzzle + "\n";
    input += testing::ReadPuzzles("hard/magictour_top1465.txt", 1)[0].puzzle + "\n";
    // A walk that ends at rank 8, then one with rank-7 trials.
    const auto top95 = testing::ReadPuzzles("hard/magictour_top95.txt", 8);
    input += top95[6].puzzle + "\n" + top95[7].puzzle + "\n";
    const testing::CliText html = testing::RunCliText({"walkthrough", "--format", "html"}, input);
    EXPECT_EQ(html.status, 1);  // the line that is not a puzzle
    EXPECT_NE(html.err.find("line 2: not a puzzle"), std::string::npos) << html.err;
    TempFolder folder;
    folder.Write("walkthrough.html", html.out);
    EXPECT_EQ(StrictParse(folder.PathOf("walkthrough.html")), 0);
    EXPECT_NE(html.out.find("&lt;9&gt;"), std::string::npos);
    for (const char* outside : {"src=", "href=", "<script", "url(", "<link"})
        EXPECT_EQ(html.out.find(outside), std::string::npos) << outside;

    const testing::CliResult walks = testing::RunCliOn({"walkthrough"}, input);
    std::size_t steps = 0, trials = 0, solutions = 0;
    for (const auto& walk : walks.objects) {
        steps += walk["steps"].size();
        trials += TrialsDrawn(walk);
        solutions += walk.contains("end") && walk["end"].contains("solution") ? 1 : 0;
    }
    EXPECT_GT(trials, 0u);
    EXPECT_GT(solutions, 0u);
    EXPECT_EQ(Count(html.out, "<section class=\"puzzle\">"), walks.objects.size());
    EXPECT_EQ(Count(html.out, "<div class=\"step\">"), steps);
    EXPECT_EQ(Count(html.out, "<div class=\"trial\">"), trials);
    const std::size_t continued = Count(html.out, " continued\">");
    EXPECT_EQ(Count(html.out, "class=\"board\""), steps + trials + solutions + continued);
    EXPECT_EQ(Count(html.out, "<div class=\"legend\">"), 1u);
}

// The number after `key` in `text`, from its first occurrence after `from`.
double NumberAfter(const std::string& text, const std::string& key, const std::string& from = "") {
    const auto at = text.find(key, text.find(from));
    EXPECT_NE(at, std::string::npos) << key;
    return std::stod(text.substr(at + key.size()));
}

// Printed on A4, the board is 80 mm wide or more and its candidates 7 pt or
// more: the candidates' font size in the picture's units, scaled from its
// view box to the printed width.
TEST(WalkthroughHtml, CandidatesPrintAtSevenPointsOnABoardOfEightyMillimetres) {
    const std::string puzzle = testing::ReadPuzzles("hard/magictour_top95.txt", 1)[0].puzzle;
    const testing::CliText html =
        testing::RunCliText({"walkthrough", "--format", "html"}, puzzle + "\n");
    const double printedWidth = NumberAfter(html.out, "svg.board { width: ", "@media print");
    const std::string step = "<div class=\"step\">";
    const double viewBox = NumberAfter(html.out, "viewBox=\"0 0 ", step);
    const double fontSize = NumberAfter(html.out, "monospace\" font-size=\"", step);
    EXPECT_GE(printedWidth, 80.0);
    const double pointsPerMillimetre = 72.0 / 25.4;
    EXPECT_GE(fontSize * printedWidth / viewBox * pointsPerMillimetre, 7.0)
        << fontSize << " in " << viewBox << " printed " << printedWidth << " mm";
}

TEST(WalkthroughHtml, AnEmptyInputIsStillAWholeDocument) {
    const testing::CliText html = testing::RunCliText({"walkthrough", "--format", "html"}, "");
    EXPECT_EQ(html.status, 0);
    TempFolder folder;
    folder.Write("empty.html", html.out);
    EXPECT_EQ(StrictParse(folder.PathOf("empty.html")), 0);
}

// The English document of a whole list: as valid as the Japanese one, with
// the same parts, and no Japanese character anywhere (the puzzles' data are
// digits and dots).
TEST(WalkthroughHtml, InEnglishTheSameValidDocumentWithoutJapanese) {
    std::string input;
    for (const auto& r : testing::ReadPuzzles("hard/magictour_top95.txt")) input += r.puzzle + "\n";
    const testing::CliText english =
        testing::RunCliText({"walkthrough", "--format", "html", "--lang", "en"}, input);
    const testing::CliText japanese =
        testing::RunCliText({"walkthrough", "--format", "html"}, input);
    ASSERT_EQ(english.status, 0) << english.err;
    TempFolder folder;
    folder.Write("english.html", english.out);
    EXPECT_EQ(StrictParse(folder.PathOf("english.html")), 0);
    const std::size_t japaneseAt = testing::FindJapanese(english.out);
    EXPECT_EQ(japaneseAt, std::string::npos)
        << english.out.substr(japaneseAt == std::string::npos ? 0 : japaneseAt - 200, 400);
    EXPECT_NE(english.out.find("<html lang=\"en\">"), std::string::npos);
    // A step or a trial may take more parts in English, whose lines are longer.
    for (const char* part :
         {"<section class=\"puzzle\">", "<div class=\"step\">", "<div class=\"trial\">",
          "<div class=\"end\">", "<figure>", "<dd>", "<li>"}) {
        EXPECT_EQ(Count(english.out, part), Count(japanese.out, part)) << part;
    }
}

// The fourth puzzle of magictour top95, whose walk the trials' high
// sensitivity changes: the board window saves what the command writes for it.
TEST(WalkthroughHtml, TheDocumentOfOneQuestionIsTheCommandsForItsLine) {
    const std::string puzzle = testing::ReadPuzzles("hard/magictour_top95.txt", 4)[3].puzzle;
    for (const bool high : {false, true}) {
        std::vector<std::string> args{"walkthrough", "--format", "html"};
        if (high) args.push_back("--high-sensitivity");
        const testing::CliText html = testing::RunCliText(args, puzzle + "\n");
        ASSERT_EQ(html.status, 0) << html.err;
        EXPECT_EQ(WalkthroughHtmlDocument(puzzle, high), html.out) << high;
    }
}

}  // namespace
}  // namespace kz
