// Answers a modal dialog from inside its own event loop, as a user would.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace kz::qt {

// Runs `answer` on the next modal dialog once it shows; gives up after about
// three seconds so that a dialog that never comes cannot answer a later one.
inline void AnswerNextModal(std::function<void(QWidget&)> answer, int triesLeft = 300) {
    QTimer::singleShot(10, [answer = std::move(answer), triesLeft]() mutable {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            answer(*modal);
        } else if (triesLeft > 0) {
            AnswerNextModal(std::move(answer), triesLeft - 1);
        }
    });
}

// Closes every modal dialog that shows while it exists.
class ModalCloser {
  public:
    ModalCloser() {
        timer_.callOnTimeout([] {
            if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        });
        timer_.start(20);
    }

  private:
    QTimer timer_;
};

}  // namespace kz::qt
