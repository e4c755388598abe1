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

#include "ModalAnswer.h"
#include "app/qt/MainWindow.h"

namespace kz::qt {

class StartedWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(folder.path());
        Start(window);
    }
    // Shows and starts a main window in the current folder, closing the message
    // about a missing settings file.
    static void Start(MainWindow& w) {
        if (!QFile::exists(QStringLiteral("KazumadoWK.INI"))) {
            AnswerNextModal([](QWidget& message) { message.close(); });
        }
        w.show();
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        ASSERT_TRUE(QTest::qWaitFor([&] { return w.Started(); }));
        // The offscreen platform does not give the activation back when the
        // start-up message closes.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    void TearDown() override { QDir::setCurrent(previousFolder); }

    Tables& t() { return window.BoardTables(); }
    QAction& Item(const char* component) {
        QAction* action = window.menuBar()->findChild<QAction*>(QString::fromLatin1(component));
        EXPECT_NE(action, nullptr) << component;
        return *action;
    }
    // Chooses a menu item as a click on it would.
    void Choose(const char* component) { Item(component).trigger(); }
    // Chooses a menu item whose command shows a modal dialog, answered by `answer`.
    void ChooseAnswering(const char* component, std::function<void(QWidget&)> answer) {
        AnswerNextModal(std::move(answer));
        Choose(component);
    }

    QTemporaryDir folder;
    QString previousFolder;
    MainWindow window;
};

}  // namespace kz::qt
