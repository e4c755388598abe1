// GoogleTest main for the Qt tests: one application object for all cases,
// not needed when ctest only lists them.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QStandardPaths>

#include "app/qt/ProgramLanguage.h"
#include "support/TempFolder.h"

namespace {

// What Qt and the program keep for the user (the file dialog's history, font
// caches, the per-user data folder) goes to a home folder of this run's own,
// never to the real one.
void UseTemporaryHome(const kz::TempFolder& home) {
    ::setenv("HOME", home.Path().c_str(), 1);
    for (const char* variable :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"}) {
        ::unsetenv(variable);
    }
    QStandardPaths::setTestModeEnabled(true);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    const kz::TempFolder home;
    UseTemporaryHome(home);
    QApplication app(argc, argv);
    // As the program starts without a remembered choice: Japanese, with Qt's
    // own texts from Qt's Japanese catalogue. Tests that switch the language
    // come back to this.
    kz::qt::UseLanguage(kz::Language::Japanese);
    return RUN_ALL_TESTS();
}
