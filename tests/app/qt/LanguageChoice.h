// A started window in a test that changes the program's language: the user's
// remembered choice starts unset, and Japanese comes back after the test, so
// that the next tests see the program as it starts by default.
#pragma once

#include <QFile>

#include "QueuedCalls.h"
#include "StartedWindow.h"
#include "app/qt/LanguageSetting.h"
#include "app/qt/ProgramLanguage.h"

namespace kz::qt {

class LanguageChoiceTest : public StartedWindow {
  protected:
    void SetUp() override {
        QFile::remove(LanguageSettingFile());
        StartedWindow::SetUp();
    }
    void TearDown() override {
        UseLanguage(Language::Japanese);
        EXPECT_TRUE(RunQueuedCalls());
        QFile::remove(LanguageSettingFile());
    }
    // Chooses an item of the language submenu and lets the language change
    // reach every window.
    void ChooseLanguageItem(const char* component) {
        Choose(component);
        ASSERT_TRUE(RunQueuedCalls());
    }
};

}  // namespace kz::qt
