// A host for tests: answers from queues the test fills, and records what the
// program showed, copied, opened and printed. An empty queue answers No or
// Cancel, so an unexpected question ends an operation instead of a test.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Host.h"

namespace kz {

enum class MessageForm { PositionedOk, PositionedYesNo, Captioned, Plain };

struct ShownMessage {
    MessageForm form = MessageForm::Plain;
    // Screen point of the top-left corner; (0, 0) for the plain message box.
    Point at{};
    std::string text;

    friend bool operator==(const ShownMessage&, const ShownMessage&) = default;
};

class ScriptedHost final : public Host {
  public:
    // The answer to the next Yes/No question not yet answered.
    void QueueAnswer(bool yes) { answers_.push_back(yes); }
    // The result of the next open or save dialog; nothing means cancelled.
    void QueueFileToOpen(std::optional<std::string> path) { openPaths_.push_back(std::move(path)); }
    void QueueFileToSave(std::optional<std::string> path) { savePaths_.push_back(std::move(path)); }
    // Puts text on the clipboard as another program would; not recorded as a write.
    void PutOnClipboard(std::string text) { clipboard_ = std::move(text); }
    void SetScreenSize(Size size) { screenSize_ = size; }
    void SetMousePositionInClient(Point point) { mouse_ = point; }
    // Whether OpenWithDefaultProgram succeeds; it does unless set otherwise.
    void SetOpenSucceeds(bool succeeds) { openSucceeds_ = succeeds; }
    void SetInstalledDataFolder(std::string folder) { installedDataFolder_ = std::move(folder); }
    // Esc during a long run: once every queued answer is used, the run's
    // poll after `polls` more polls finds it pressed.
    void PressEscAfterPolls(int polls) { escAfterPolls_ = polls; }

    void ShowCaptionedMessage(int x, int y, const std::string& text) override;
    void ShowPlainMessage(const std::string& text) override;
    std::optional<std::string> ChooseFileToOpen(const FileDialogSetup& setup) override;
    std::optional<std::string> ChooseFileToSave(const FileDialogSetup& setup) override;
    void ShowPrinterSetup(const std::string& pdfFile) override {
        ++printerSetups_;
        offeredPdfFile_ = pdfFile;
    }
    void PrintClientArea() override { ++prints_; }
    void SetClipboardText(const std::string& text) override;
    std::string ClipboardText() const override { return clipboard_; }
    bool OpenWithDefaultProgram(const std::string& path) override;
    std::string InstalledDataFolder() const override { return installedDataFolder_; }
    Size ScreenSize() const override { return screenSize_; }
    Point WindowPosition() const override { return window_; }
    void MoveWindow(int left, int top) override { window_ = {left, top}; }
    void SetClientSize(int width, int height) override { clientSize_ = {width, height}; }
    Point MousePositionInClient() const override { return mouse_; }
    void MoveMousePointer(int x, int y) override { pointerMoves_.push_back({x, y}); }
    void CloseMainWindow() override { closed_ = true; }
    bool ServeDuringRun() override;

    // Every message shown, in order.
    const std::vector<ShownMessage>& Messages() const { return messages_; }
    // The setup of every open and save dialog shown, in order.
    const std::vector<FileDialogSetup>& OpenDialogs() const { return openDialogs_; }
    const std::vector<FileDialogSetup>& SaveDialogs() const { return saveDialogs_; }
    // Every text the program put on the clipboard, in order.
    const std::vector<std::string>& ClipboardWrites() const { return clipboardWrites_; }
    // Every path given to OpenWithDefaultProgram, in order.
    const std::vector<std::string>& OpenedDocuments() const { return openedDocuments_; }
    // Every screen point the mouse pointer was moved to, in order.
    const std::vector<Point>& PointerMoves() const { return pointerMoves_; }
    int PrinterSetups() const { return printerSetups_; }
    // The PDF file the last printer setup offered.
    const std::string& OfferedPdfFile() const { return offeredPdfFile_; }
    int Prints() const { return prints_; }
    Size ClientSize() const { return clientSize_; }
    bool Closed() const { return closed_; }
    // How often long runs polled the host.
    int RunPolls() const { return runPolls_; }
    // Queued answers and file names not used yet.
    std::size_t UnusedAnswers() const { return answers_.size(); }
    std::size_t UnusedFileNames() const { return openPaths_.size() + savePaths_.size(); }

  protected:
    bool ShowMessageAt(MessageButtons buttons, int x, int y, const std::string& text) override;

  private:
    std::deque<bool> answers_;
    std::deque<std::optional<std::string>> openPaths_;
    std::deque<std::optional<std::string>> savePaths_;
    std::string clipboard_;
    Size screenSize_{1920, 1080};
    Point mouse_;
    bool openSucceeds_ = true;
    std::string installedDataFolder_;
    Point window_;
    Size clientSize_;
    bool closed_ = false;
    std::optional<int> escAfterPolls_;
    int runPolls_ = 0;
    int printerSetups_ = 0;
    std::string offeredPdfFile_;
    int prints_ = 0;
    std::vector<ShownMessage> messages_;
    std::vector<FileDialogSetup> openDialogs_;
    std::vector<FileDialogSetup> saveDialogs_;
    std::vector<std::string> clipboardWrites_;
    std::vector<std::string> openedDocuments_;
    std::vector<Point> pointerMoves_;
};

}  // namespace kz
