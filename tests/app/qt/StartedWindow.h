// A main window started in an empty folder of its own: the start-up finds no
// settings file (its message is closed), and what the program writes lands there.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>
#include <source_location>

#include "ModalAnswer.h"
#include "QueuedCalls.h"
#include "app/qt/MainWindow.h"

namespace kz::qt {

// A fresh temporary folder that is the current folder while it exists, so that
// what a started window reads and writes in its AppDir stays in the test's own
// folder.
class CurrentTemporaryFolder : public QTemporaryDir {
  public:
    CurrentTemporaryFolder() : previous_(QDir::currentPath()) { QDir::setCurrent(path()); }
    ~CurrentTemporaryFolder() { QDir::setCurrent(previous_); }

  private:
    QString previous_;
};

// Shows and starts a main window in the current folder, closing the message
// about a missing settings file, and lets the first paint it asked for run.
inline void StartWindow(MainWindow& w) {
    std::optional<ModalAnswer> settingsMessage;
    if (!QFile::exists(QStringLiteral("KazumadoWK.INI"))) {
        settingsMessage.emplace([](QWidget& message) { message.close(); });
    }
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Started(); }));
    // The offscreen platform does not give the activation back when the
    // start-up message closes.
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_TRUE(RunQueuedCalls());
}

class StartedWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        StartWindow(window);
    }

    Tables& t() { return window.BoardTables(); }
    QAction& Item(const char* component) {
        QAction* action = window.menuBar()->findChild<QAction*>(QString::fromLatin1(component));
        EXPECT_NE(action, nullptr) << component;
        return *action;
    }
    // Chooses a menu item as a click on it would.
    void Choose(const char* component) { Item(component).trigger(); }
    // Chooses a menu item whose command shows a modal dialog, answered by `answer`.
    void ChooseAnswering(const char* component, std::function<void(QWidget&)> answer,
                         std::source_location where = std::source_location::current()) {
        Answering(
            std::move(answer), [&] { Choose(component); }, where);
    }

    CurrentTemporaryFolder folder;
    MainWindow window;
};

}  // namespace kz::qt
