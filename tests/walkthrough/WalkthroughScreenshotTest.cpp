// A browser draws the walkthrough's boards: Debian's chromium, headless, takes
// a screenshot of one puzzle's document, in which the board's frame, its box
// lines and the blocks in their rank colours are found.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "platform/BlockColours.h"
#include "support/CliRun.h"
#include "support/PuzzleFiles.h"
#include "support/TempFolder.h"

namespace kz {
namespace {

// The pixels of exactly that colour.
int PixelsOf(const QImage& image, Rgb colour) {
    const QRgb wanted = qRgb(colour.r, colour.g, colour.b);
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == wanted ? 1 : 0;
    }
    return n;
}

// The rows holding a run of at least `length` pixels of that colour.
int RowsWithRun(const QImage& image, Rgb colour, int length) {
    const QRgb wanted = qRgb(colour.r, colour.g, colour.b);
    int rows = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0, longest = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = image.pixel(x, y) == wanted ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        rows += longest >= length ? 1 : 0;
    }
    return rows;
}

// The fourth puzzle of magictour top1465: its third step stands on blocks of
// ranks 2, 3 and 4.
TEST(WalkthroughScreenshot, ChromiumDrawsTheBoardsWithTheRankColours) {
    const std::string puzzle = testing::ReadPuzzles("hard/magictour_top1465.txt", 4)[3].puzzle;
    const testing::CliText html =
        testing::RunCliText({"walkthrough", "--format", "html"}, puzzle + "\n");
    ASSERT_EQ(html.status, 0);
    TempFolder folder;
    folder.Write("walkthrough.html", html.out);
    const std::string command =
        "chromium --headless --no-sandbox --disable-gpu --hide-scrollbars"
        " --user-data-dir='" +
        folder.PathOf("profile") +
        "' --window-size=1000,1400"
        " --screenshot='" +
        folder.PathOf("shot.png") + "' 'file://" + folder.PathOf("walkthrough.html") +
        "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const QImage shot(QString::fromStdString(folder.PathOf("shot.png")));
    ASSERT_FALSE(shot.isNull());
    // Three boards of about 260 pixels: the blue frame's top and bottom and
    // the black box lines across each.
    EXPECT_GE(RowsWithRun(shot, clBlue, 240), 6);
    EXPECT_GE(RowsWithRun(shot, clBlack, 240), 6);
    for (int rank : {2, 3, 4}) EXPECT_GT(PixelsOf(shot, BlockColour(rank)), 20) << rank;
    EXPECT_GT(PixelsOf(shot, clRed), 20);  // the moves' dots
}

}  // namespace
}  // namespace kz
