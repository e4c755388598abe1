// The program's modal message: a text without icon and OK or Yes/No buttons.
#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "platform/Host.h"

namespace kz::qt {

// The application title, the caption of captioned messages and of the main window.
QString ApplicationTitle();

// Turns the program's "\r" line breaks (alone or before "\n") into Qt's "\n".
QString MessageText(const std::string& text);

// Yes is the first button and the default; it accepts the dialog, as Y does.
// No, N, Escape and the close box reject it. OK accepts.
class MessageDialog final : public QDialog {
  public:
    MessageDialog(QWidget* parent, const QString& caption, const std::string& text,
                  MessageButtons buttons);

    // Places the message's top-left corner at the screen point (x, y), or moves
    // it the least distance that keeps it wholly inside the screen's available
    // area: the window starts at the screen's corner, and the messages placed
    // left of it would be cut at the edge.
    void MoveOnScreen(int x, int y);

  protected:
    // A plain Y or N answers a Yes/No question, as the buttons' captions
    // "はい(Y)" and "いいえ(N)" promise, without Alt.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    MessageButtons buttons_;
};

}  // namespace kz::qt
