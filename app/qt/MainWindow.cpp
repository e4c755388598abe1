#include "app/qt/MainWindow.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWindow>
#include <optional>

#include "app/input/DroppedFiles.h"
#include "app/input/Keyboard.h"
#include "app/input/Mouse.h"
#include "app/input/Startup.h"
#include "app/qt/KeyMap.h"
#include "app/qt/LanguageSetting.h"
#include "app/qt/MessageDialog.h"
#include "app/qt/ProgramLanguage.h"
#include "app/window/PanelSize.h"

namespace kz::qt {

namespace {

// The panel size of the start-up values; the window opens at its size.
constexpr int StartupPanelSize = 4;

QSize StartupClientSize() {
    const Size size = ClientSizeFor(StartupPanelSize);
    return {size.width, size.height};
}

std::optional<MouseButton> CommandButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return MouseButton::Left;
        case Qt::RightButton:
            return MouseButton::Right;
        case Qt::MiddleButton:
            return MouseButton::Middle;
        default:
            return std::nullopt;
    }
}

// The local files and the text a drag carries; links to anything but a local
// file are no files.
Drop DropOf(const QMimeData& data) {
    Drop drop;
    for (const QUrl& url : data.urls()) {
        if (url.isLocalFile()) drop.files.push_back(url.toLocalFile().toStdString());
    }
    if (data.hasText()) drop.text = data.text().toStdString();
    return drop;
}

}  // namespace

MainWindow::MainWindow()
    : tables_(std::make_unique<Tables>()),
      canvas_(StartupClientSize()),
      client_(canvas_),
      host_(*this, client_, canvas_),
      bench_{*tables_, canvas_, host_} {
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(ApplicationTitle());
    setCentralWidget(&client_);
    setAcceptDrops(true);
    client_.installEventFilter(this);
    // The window is always exactly as large as the client area and the menu bar need.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    host_.SetClientSize(canvas_.Image().width(), canvas_.Image().height());
    canvas_.SetPresenter([this] { client_.repaint(); });
    menu_ = std::make_unique<MainMenu>(*this);
    menuBar()->installEventFilter(this);
}

template <typename Procedure>
void MainWindow::Run(Procedure procedure) {
    ++running_;
    procedure(bench_);
    --running_;
    if (menu_) menu_->ShowModeMarks(*tables_);
    client_.update();
}

void MainWindow::RunCommand(const std::function<void(Workbench&)>& procedure) {
    if (started_) Run(procedure);
}

void MainWindow::ChooseLanguage(Language language) {
    UseLanguage(language);
    RememberLanguage(language);
    RunCommand([](Workbench& w) { FormPaint(w); });
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    setWindowTitle(ApplicationTitle());
    if (menu_) menu_->Retranslate();
}

bool MainWindow::event(QEvent* event) {
    // A button released while another window was active (a dialog that closed
    // on a double click, say) never reports its release here.
    if (event->type() == QEvent::WindowDeactivate) heldButtons_ = Qt::NoButton;
    if (event->type() == QEvent::WindowActivate && !startRequested_) {
        // Start after the activation event: the start-up may show modal messages.
        startRequested_ = true;
        QTimer::singleShot(0, this, [this] { Start(); });
    }
    return QMainWindow::event(event);
}

void MainWindow::Start() {
    Run([](Workbench& w) { FormActivate(w); });
    Run([this](Workbench& w) { ApplyStartupRequest(w, startupRequest_); });
    started_ = true;
    // The first paint of the shown window follows its activation.
    RequestPaint();
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (QWindow* window = windowHandle()) window->installEventFilter(this);
}

void MainWindow::RequestPaint() {
    if (!started_ || paintRequested_) return;
    paintRequested_ = true;
    QTimer::singleShot(0, this, [this] { Paint(); });
}

void MainWindow::Paint() {
    paintRequested_ = false;
    if (running_ > 0) return;
    Run([](Workbench& w) { FormPaint(w); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == windowHandle() && event->type() == QEvent::Expose) {
        // The image keeps the picture while the window is partly covered; only
        // a window that was not visible at all (hidden, minimised) is repainted.
        const bool exposed = windowHandle()->isExposed();
        if (exposed && !exposed_) RequestPaint();
        exposed_ = exposed;
    } else if (watched == menuBar() && event->type() == QEvent::KeyPress && started_) {
        return KeyReachedMenuBar(static_cast<QKeyEvent&>(*event));
    } else if (watched == &client_ && started_) {
        if (event->type() == QEvent::MouseButtonRelease) {
            heldButtons_ &= ~static_cast<QMouseEvent&>(*event).button();
        }
        if (event->type() == QEvent::MouseButtonPress) {
            MousePressed(static_cast<QMouseEvent&>(*event), false);
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            MousePressed(static_cast<QMouseEvent&>(*event), true);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (!started_ || OpenMenuOfAccessKey(*event)) return;
    const int key = CommandKeyCode(*event);
    const ShiftState shift = ShiftStateOf(event->modifiers(), heldButtons_);
    Run([key, shift](Workbench& w) { FormKeyDown(w, key, shift); });
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData& data = *event->mimeData();
    if (started_ && (data.hasText() || !DropOf(data).files.empty())) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    if (!started_) return;
    event->acceptProposedAction();
    // Opened after the drop has ended, so that a message it shows does not
    // hold the program the drag came from.
    QTimer::singleShot(0, this, [this, drop = DropOf(*event->mimeData())] {
        Run([&drop](Workbench& w) { TakeDrop(w, drop); });
    });
}

bool MainWindow::KeyReachedMenuBar(QKeyEvent& event) {
    if (event.modifiers() & (Qt::AltModifier | Qt::MetaModifier)) return false;
    // The menu bar keeps the focus after a menu was closed with Esc and would
    // open menus on plain letters. Taking the focus back ends its keyboard
    // mode; the key is the board's.
    setFocus(Qt::OtherFocusReason);
    keyPressEvent(&event);
    return true;
}

bool MainWindow::OpenMenuOfAccessKey(const QKeyEvent& event) {
    const Qt::KeyboardModifiers held =
        event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (held != Qt::AltModifier) return false;
    const QKeySequence pressed(Qt::ALT | Qt::Key(event.key()));
    for (QAction* menu : menuBar()->actions()) {
        if (QKeySequence::mnemonic(menu->text()) != pressed) continue;
        activateWindow();
        menuBar()->setActiveAction(menu);
        return true;
    }
    return false;
}

void MainWindow::MousePressed(const QMouseEvent& event, bool doubleClick) {
    heldButtons_ |= event.button();
    const std::optional<MouseButton> button = CommandButton(event.button());
    if (!button) return;
    host_.SetEventPointer(event.position().toPoint());
    // A double click replaces the second press: the double-click command runs
    // first, then the press of that second click.
    if (doubleClick && *button == MouseButton::Left) {
        Run([this](Workbench& w) { FormDblClick(w, [this] { menu_->WireForm().exec(); }); });
    }
    Run([button](Workbench& w) { FormMouseDown(w, *button); });
    host_.SetEventPointer(std::nullopt);
}

}  // namespace kz::qt
