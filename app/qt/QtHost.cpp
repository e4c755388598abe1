/*
 * Requests for desktop services are turned into Qt calls on the main window, its client widget and
 * the canvas. Dialogs built here run through ShowModal, which brings the drawing up to date first
 * and reactivates the window afterwards. Mouse queries prefer the position stored for the current
 * event, and a long run polls ServeDuringRun to keep the window responsive and learn of a stop
 * request.
 */
#include "app/qt/QtHost.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QUrl>

#include "app/qt/FileDialogs.h"
#include "app/qt/MessageDialog.h"
#include "app/qt/RunInputFilter.h"

namespace kz::qt {

QtHost::QtHost(QMainWindow& window, QWidget& client, QtCanvas& canvas)
    : window_(window), client_(client), canvas_(canvas) {}

int QtHost::ShowModal(QDialog& dialog) {
    // What the procedure drew before it asks is on the screen while it asks.
    canvas_.Flush();
    const int result = dialog.exec();
    // Without a window manager nothing gives the main window the focus back, and
    // its menu would not answer the keyboard.
    window_.activateWindow();
    return result;
}

bool QtHost::ShowMessageAt(MessageButtons buttons, int x, int y, const std::string& text) {
    MessageDialog dialog(&window_, QString(), text, buttons);
    dialog.MoveOnScreen(x, y);
    // OK also ends as Accepted, so the button kind is checked too: true means a question answered
    // with Yes. No, Escape and the close box give false.
    return ShowModal(dialog) == QDialog::Accepted && buttons == MessageButtons::YesNo;
}

void QtHost::ShowCaptionedMessage(int x, int y, const std::string& text) {
    MessageDialog dialog(&window_, ApplicationTitle(), text, MessageButtons::Ok);
    dialog.MoveOnScreen(x, y);
    ShowModal(dialog);
}

void QtHost::ShowPlainMessage(const std::string& text) {
    MessageDialog dialog(&window_, ApplicationTitle(), text, MessageButtons::Ok);
    ShowModal(dialog);
}

std::optional<std::string> QtHost::ChooseFileToOpen(const FileDialogSetup& setup) {
    return qt::ChooseFileToOpen(&window_, setup);
}

std::optional<std::string> QtHost::ChooseFileToSave(const FileDialogSetup& setup) {
    return qt::ChooseFileToSave(&window_, setup);
}

void QtHost::ShowPrinterSetup(const std::string& pdfFile) {
    // Offered before the dialog opens, so that a choice made there replaces it.
    printer_.OfferFile(QString::fromStdString(pdfFile));
    printer_.ShowSetup(&window_);
}

void QtHost::PrintClientArea() {
    if (!printer_.Print(canvas_.Image())) {
        ShowPlainMessage(
            QCoreApplication::translate("QtHost", "印刷できませんでした").toStdString());
    }
}

void QtHost::SetClipboardText(const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // An empty text leaves the clipboard without content instead of holding an empty string.
    if (text.empty()) {
        clipboard->clear();
    } else {
        clipboard->setText(QString::fromStdString(text));
    }
}

std::string QtHost::ClipboardText() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

bool QtHost::OpenWithDefaultProgram(const std::string& path) {
    const QFileInfo file(QString::fromStdString(path));
    // A missing file or a folder fails here, before the desktop is asked.
    if (!file.isFile()) return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

std::string QtHost::InstalledDataFolder() const {
    // The installed layout: bin/kazumado beside share/kazumado. The build tree
    // copies the help pages to the same place beside its program's folder.
    const QDir folder(QCoreApplication::applicationDirPath() +
                      QStringLiteral("/../share/kazumado"));
    // The folder is sought from the program's own place, not the working directory; an empty
    // string means there is none.
    return folder.exists() ? folder.absolutePath().toStdString() : std::string();
}

Size QtHost::ScreenSize() const {
    const QScreen* screen = window_.screen() ? window_.screen() : QGuiApplication::primaryScreen();
    // The whole screen counts, panels included. Without a screen the default QSize makes the
    // answer -1 by -1.
    const QSize size = screen ? screen->geometry().size() : QSize();
    return {size.width(), size.height()};
}

Point QtHost::WindowPosition() const {
    // pos() counts the window frame, as move() does, so a position read here can be given to
    // MoveWindow unchanged.
    const QPoint position = window_.pos();
    return {position.x(), position.y()};
}

void QtHost::MoveWindow(int left, int top) {
    window_.move(left, top);
}

void QtHost::SetClientSize(int width, int height) {
    // Widget and canvas image must get the same size, since client coordinates are used for both.
    client_.setFixedSize(width, height);
    canvas_.Resize(QSize(width, height));
    // The main window's layout keeps it at exactly the size its contents need.
    if (window_.layout()) window_.layout()->activate();
}

Point QtHost::MousePositionInClient() const {
    // QCursor tells where the pointer is now, which may no longer be where the event being handled
    // took place.
    const QPoint position = eventPointer_ ? *eventPointer_ : client_.mapFromGlobal(QCursor::pos());
    return {position.x(), position.y()};
}

void QtHost::MoveMousePointer(int x, int y) {
    // Otherwise the stored event position would hide the new one. The point set is in screen
    // coordinates, while MousePositionInClient answers in client coordinates.
    eventPointer_.reset();
    QCursor::setPos(x, y);
}

void QtHost::CloseMainWindow() {
    // Queued, so that the calling code returns before the window closes; with the window as
    // context, the call is dropped if the window is gone by then.
    QMetaObject::invokeMethod(
        &window_, [window = &window_] { window->close(); }, Qt::QueuedConnection);
}

bool QtHost::ServeDuringRun() {
    const auto now = std::chrono::steady_clock::now();
    // With the 25 ms interval, a poll 10 ms after the last serving returns at once, which keeps
    // frequent polling cheap.
    if (now - lastServed_ < serveInterval_) return false;
    lastServed_ = now;
    // Must exist before the events are processed, or input would reach the window during the run.
    // It is new for each serving, so the answer covers only the events just processed.
    const RunInputFilter filter(window_);
    QCoreApplication::processEvents();
    return filter.StopAsked();
}

}  // namespace kz::qt
