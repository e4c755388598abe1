// The desktop services of the program on Qt: messages, file dialogs, printing,
// clipboard, documents and the main window's place and size.
#pragma once

#include <QDialog>

#include <QPoint>
#include <chrono>
#include <optional>
#include <string>

#include "app/qt/PagePrinter.h"
#include "platform/Host.h"
#include "platform/qt/QtCanvas.h"

class QMainWindow;
class QWidget;

namespace kz::qt {

class QtHost final : public Host {
  public:
    // `client` is the widget of the client area, `canvas` the image it shows.
    QtHost(QMainWindow& window, QWidget& client, QtCanvas& canvas);

    PagePrinter& Printing() { return printer_; }
    // The pointer position of the mouse event being handled, in client
    // coordinates; MousePositionInClient answers it until the program moves
    // the pointer or it is cleared with nothing.
    void SetEventPointer(std::optional<QPoint> point) { eventPointer_ = point; }
    // How often a long run lets the window process its events: often enough that
    // Esc ends the run at once, seldom enough that the run does not notice.
    // Tests set 0, so that every poll serves the window.
    void SetServeInterval(std::chrono::milliseconds interval) { serveInterval_ = interval; }

    void ShowCaptionedMessage(int x, int y, const std::string& text) override;
    void ShowPlainMessage(const std::string& text) override;
    std::optional<std::string> ChooseFileToOpen(const FileDialogSetup& setup) override;
    std::optional<std::string> ChooseFileToSave(const FileDialogSetup& setup) override;
    void ShowPrinterSetup(const std::string& pdfFile) override;
    void PrintClientArea() override;
    void SetClipboardText(const std::string& text) override;
    std::string ClipboardText() const override;
    bool OpenWithDefaultProgram(const std::string& path) override;
    std::string InstalledDataFolder() const override;
    Size ScreenSize() const override;
    Point WindowPosition() const override;
    void MoveWindow(int left, int top) override;
    void SetClientSize(int width, int height) override;
    Point MousePositionInClient() const override;
    void MoveMousePointer(int x, int y) override;
    void CloseMainWindow() override;
    bool ServeDuringRun() override;

  protected:
    bool ShowMessageAt(MessageButtons buttons, int x, int y, const std::string& text) override;

  private:
    // Shows a modal dialog and gives the main window the focus back.
    int ShowModal(QDialog& dialog);

    QMainWindow& window_;
    QWidget& client_;
    QtCanvas& canvas_;
    PagePrinter printer_;
    std::optional<QPoint> eventPointer_;
    std::chrono::milliseconds serveInterval_{25};
    std::chrono::steady_clock::time_point lastServed_{};
};

}  // namespace kz::qt
