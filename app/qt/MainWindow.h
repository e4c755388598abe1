// The main window TForm1: the client area showing the canvas, the tables, and
// the events that drive the board window's procedures.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <utility>

#include "app/input/KeyCodes.h"
#include "app/input/StartupArguments.h"
#include "app/qt/ClientView.h"
#include "app/qt/MainMenu.h"
#include "app/qt/QtHost.h"
#include "app/window/Workbench.h"
#include "model/Tables.h"
#include "platform/qt/QtCanvas.h"
#include "texts/Language.h"

namespace kz::qt {

class MainWindow final : public QMainWindow {
  public:
    MainWindow();

    Tables& BoardTables() { return *tables_; }
    QtCanvas& ClientCanvas() { return canvas_; }
    QtHost& DesktopHost() { return host_; }
    Workbench& Bench() { return bench_; }
    ClientView& Client() { return client_; }
    MainMenu& Menu() { return *menu_; }
    // Whether the first activation has run the start-up.
    bool Started() const { return started_; }
    // What to open once the start-up has run (from the command line).
    void SetStartupRequest(StartupRequest request) { startupRequest_ = std::move(request); }
    // Runs a board window procedure for a menu command, once the window has started.
    void RunCommand(const std::function<void(Workbench&)>& procedure);
    // The language submenu's choice: every text in `language` from now on
    // (the menus and dialogs on the language change that follows), the board
    // window drawn again in it, and the choice remembered for the next runs.
    void ChooseLanguage(Language language);

  protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Runs a board window procedure and shows what it drew and the modes it
    // left once it returns.
    template <typename Procedure>
    void Run(Procedure procedure);
    void Start();
    // A repaint asked for by the desktop: the frame and the full redraw, after
    // the current event, unless a procedure is running (its picture stays).
    void RequestPaint();
    void Paint();
    void MousePressed(const QMouseEvent& event, bool doubleClick);
    // A key the menu bar received without Alt goes to the board; true when taken.
    bool KeyReachedMenuBar(QKeyEvent& event);
    // Alt and a menu's access key that reached the window opens that menu: the
    // menu bar misses it when it comes right after a dialog, before the window
    // is active again. True when a menu opened.
    bool OpenMenuOfAccessKey(const QKeyEvent& event);

    std::unique_ptr<Tables> tables_;
    QtCanvas canvas_;
    ClientView client_;
    QtHost host_;
    Workbench bench_;
    std::unique_ptr<MainMenu> menu_;
    StartupRequest startupRequest_;
    bool startRequested_ = false;
    bool started_ = false;
    bool paintRequested_ = false;
    bool exposed_ = false;
    int running_ = 0;
    // Buttons pressed on the client area and not released since: what a key
    // press counts as held. Qt's own record misses a release that another
    // window took.
    Qt::MouseButtons heldButtons_ = Qt::NoButton;
};

}  // namespace kz::qt
