/*
 * Checks that a stored window position is moved so the window fits the screen, given its size at
 * the panel size in use.
 */
#include <gtest/gtest.h>

#include "app/window/WindowOnScreen.h"

namespace kz {
namespace {

TEST(KeptOnScreen, PullsTheStoredPositionBackOntoTheScreen) {
    // At panel size 4 the window is 784 by 667, so 1500 becomes 1920 - 784 = 1136. At size 6 it is
    // larger than an 800 by 600 screen, and 0 wins over the negative result.
    const struct {
        Point stored;
        int panelSize;
        Size screen;
        Point kept;
    } cases[] = {
        {{100, 50}, 4, {1920, 1080}, {100, 50}},
        {{1500, 900}, 4, {1920, 1080}, {1920 - 784, 1080 - 667}},
        {{1500, 900}, 6, {1920, 1080}, {1920 - 1072, 1080 - 955}},
        {{-30, -1}, 3, {1920, 1080}, {0, 0}},
        {{300, 300}, 6, {800, 600}, {0, 0}},
    };
    for (const auto& c : cases) {
        const WindowPlacement kept = KeptOnScreen({c.stored.x, c.stored.y}, c.panelSize, c.screen);
        EXPECT_EQ((Point{kept.left.value(), kept.top.value()}), c.kept)
            << c.stored.x << "," << c.stored.y << " P" << c.panelSize;
    }
}

TEST(KeptOnScreen, ACoordinateTheReadingDidNotReachStaysUnread) {
    const WindowPlacement kept = KeptOnScreen({5000, std::nullopt}, 4, {1920, 1080});
    EXPECT_EQ(kept.left, 1920 - 784);
    EXPECT_FALSE(kept.top.has_value());
}

}  // namespace
}  // namespace kz
