// What the program asks of the desktop besides drawing: message boxes, file
// dialogs, printing, the clipboard, opening documents and the main window's
// place on the screen. Screen points are desktop pixels; texts and paths are
// UTF-8, and message texts break lines with "\r" as the program writes them.
#pragma once

#include <optional>
#include <string>

#include "model/Geometry.h"

namespace kz {

// Kinds of ShowPositionedMessage.
inline constexpr int MessageKindOk = 1;
inline constexpr int MessageKindYesNo = 2;
// Answers of ShowPositionedMessage to a Yes/No question.
inline constexpr int MessageYes = 6;
inline constexpr int MessageNo = 7;

enum class MessageButtons { Ok, YesNo };

struct FileDialogSetup {
    // Pairs of description and pattern joined by "|", e.g. "Data files (*.dat)|*.dat".
    std::string filter;
    std::string initialFolder;
    // Extension without the dot, added when the chosen name has none.
    std::string defaultExtension;
    // The file name the save dialog offers in the folder; empty for none.
    std::string initialName{};

    friend bool operator==(const FileDialogSetup&, const FileDialogSetup&) = default;
};

class Host {
  public:
    virtual ~Host() = default;
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    // Modal message without caption or icon, top-left corner at screen point
    // (x, y). Kind 1: OK button, returns 0. Kind 2: Yes (default) and No,
    // returns MessageYes or MessageNo (closing counts as No). Other kinds show
    // nothing and return 0.
    int ShowPositionedMessage(int kind, int x, int y, const std::string& text);
    // Modal message with the application title as caption and an OK button,
    // top-left corner at screen point (x, y).
    virtual void ShowCaptionedMessage(int x, int y, const std::string& text) = 0;
    // Modal message box with the application title and an OK button, placed by the desktop.
    virtual void ShowPlainMessage(const std::string& text) = 0;
    // Open dialog; the chosen path, or nothing when cancelled.
    virtual std::optional<std::string> ChooseFileToOpen(const FileDialogSetup& setup) = 0;
    // Save dialog that asks before replacing a file; the chosen path, or nothing when cancelled.
    virtual std::optional<std::string> ChooseFileToSave(const FileDialogSetup& setup) = 0;
    // Modal printer setup dialog; the choice made there applies to later prints.
    // Printing into a PDF file offers `pdfFile` until another file is chosen.
    virtual void ShowPrinterSetup(const std::string& pdfFile) = 0;
    // Prints the main window's client area scaled to fit the page.
    virtual void PrintClientArea() = 0;
    // Replaces the clipboard's text; an empty text empties it.
    virtual void SetClipboardText(const std::string& text) = 0;
    // The clipboard's text, empty when it holds none.
    virtual std::string ClipboardText() const = 0;
    // Opens a file with the desktop's default program for it; false when that failed.
    virtual bool OpenWithDefaultProgram(const std::string& path) = 0;
    // The folder of the files installed with the program (the help pages);
    // empty when there is none.
    virtual std::string InstalledDataFolder() const = 0;
    // Width and height of the screen.
    virtual Size ScreenSize() const = 0;
    // Screen position (Left, Top) of the main window's outer top-left corner.
    virtual Point WindowPosition() const = 0;
    // Moves the main window's outer top-left corner to screen point (left, top).
    virtual void MoveWindow(int left, int top) = 0;
    // Fixes the main window's client area at this size; the user cannot resize it.
    virtual void SetClientSize(int width, int height) = 0;
    // The mouse pointer's position in the main window's client coordinates.
    virtual Point MousePositionInClient() const = 0;
    // Moves the mouse pointer to screen point (x, y).
    virtual void MoveMousePointer(int x, int y) = 0;
    // Closes the main window, which ends the program once the current event returns.
    virtual void CloseMainWindow() = 0;
    // Serves the main window while a long run keeps the program busy: the
    // window repaints and takes in what waits for it, ignoring the user's
    // input except Esc and its close box. True when either of those was used
    // since the last call. Cheap enough to call before every step of a run: a
    // host whose serving takes time serves only every few tens of
    // milliseconds and answers false in between.
    virtual bool ServeDuringRun() = 0;

  protected:
    Host() = default;
    // Shows the caption-less message of ShowPositionedMessage; true when answered Yes.
    virtual bool ShowMessageAt(MessageButtons buttons, int x, int y, const std::string& text) = 0;
};

}  // namespace kz
