/*
 * Checks which folder is chosen for the program's files, given the current folder, HOME and
 * XDG_DATA_HOME. A start from the home folder or the root leads to a per-user data folder, while
 * any other current folder is kept.
 */
#include "app/files/AppFolder.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace kz {
namespace {

namespace fs = std::filesystem;

TEST(AppFolder, DesktopStartsUseThePerUserFolderOthersTheCurrentOne) {
    TempFolder temp;
    const fs::path home = temp.Path() / "home";
    const fs::path own = home / "puzzles";
    // Creates home on the way. The xdg folder is never created, so the choice can't depend on its
    // existence.
    fs::create_directories(own);
    const std::string xdg = (temp.Path() / "xdg").string();
    struct Case {
        const char* what;
        fs::path current;
        std::string home;
        std::string xdgDataHome;
        fs::path expected;
    };
    const Case cases[] = {
        {"home", home, home, "", home / ".local/share/kazumado"},
        {"home with XDG_DATA_HOME", home, home, xdg, fs::path(xdg) / "kazumado"},
        {"relative XDG_DATA_HOME is ignored", home, home, "data", home / ".local/share/kazumado"},
        {"home spelt another way", home / ".", home.string() + "/", "",
         home / ".local/share/kazumado"},
        {"root", "/", home, "", home / ".local/share/kazumado"},
        {"a folder of its own", own, home, xdg, own},
        {"root without HOME or XDG_DATA_HOME", "/", "", "", "/"},
        {"no HOME, but XDG_DATA_HOME", "/", "", xdg, fs::path(xdg) / "kazumado"},
    };
    for (const Case& c : cases) {
        // Paths are compared by their parts, not on disk, so the result must be spelt like the
        // expected path.
        EXPECT_EQ(ChooseAppDir(c.current, c.home, c.xdgDataHome), c.expected) << c.what;
    }
}

}  // namespace
}  // namespace kz
