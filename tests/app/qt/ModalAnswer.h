// Answers a modal dialog from inside its own event loop, as a user would.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <source_location>
#include <string>

namespace kz::qt {

// Runs `answer` on the next modal dialog that shows while this object exists.
// The test fails when no dialog showed by the end of its life, or when the
// answer leaves the dialog open; such a dialog is hidden, which ends its exec(),
// so that the test goes on instead of waiting forever.
class [[nodiscard]] ModalAnswer {
  public:
    explicit ModalAnswer(std::function<void(QWidget&)> answer,
                         std::source_location where = std::source_location::current())
        : answer_(std::move(answer)),
          where_(where),
          alreadyShown_(QApplication::activeModalWidget()) {
        timer_.callOnTimeout([this] { AnswerOnceShown(); });
        timer_.start(10);
    }
    ~ModalAnswer() {
        if (!answered_) Fail("no modal dialog showed to be answered");
    }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

  private:
    void AnswerOnceShown() {
        QWidget* modal = QApplication::activeModalWidget();
        // The dialog that was asking when this answer was prepared is not the next one.
        if (modal == nullptr || modal == alreadyShown_) return;
        timer_.stop();
        answered_ = true;
        const QPointer<QWidget> dialog(modal);
        answer_(*modal);
        if (dialog && dialog->isVisible()) {
            Fail("the answer left the dialog \"" + dialog->windowTitle().toStdString() + "\" open");
            dialog->hide();
        }
    }
    void Fail(const std::string& what) const {
        ADD_FAILURE_AT(where_.file_name(), static_cast<int>(where_.line())) << what;
    }

    std::function<void(QWidget&)> answer_;
    std::source_location where_;
    QPointer<QWidget> alreadyShown_;
    QTimer timer_;
    bool answered_ = false;
};

// What `show` returns, the modal dialog it shows answered by `answer`.
template <typename Show>
auto Answering(std::function<void(QWidget&)> answer, Show show,
               std::source_location where = std::source_location::current()) {
    const ModalAnswer answered(std::move(answer), where);
    return show();
}

}  // namespace kz::qt
