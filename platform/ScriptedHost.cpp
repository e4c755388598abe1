/*
 * Stands in for the user and the desktop. Calls that show something record it before any reply is
 * taken, and a question then uses up the front entry of its queue. Yes/No questions and the
 * simulated Esc depend on each other, since ServeDuringRun holds Esc back while an answer is still
 * queued.
 */
#include "platform/ScriptedHost.h"

#include <utility>

namespace kz {
namespace {

template <class T>
T TakeFront(std::deque<T>& queue, T whenEmpty) {
    if (queue.empty()) return whenEmpty;
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

}  // namespace

bool ScriptedHost::ShowMessageAt(MessageButtons buttons, int x, int y, const std::string& text) {
    // An Ok box asks nothing, so it leaves the queued answers for later Yes/No questions.
    if (buttons == MessageButtons::Ok) {
        messages_.push_back({MessageForm::PositionedOk, {x, y}, text});
        return false;
    }
    messages_.push_back({MessageForm::PositionedYesNo, {x, y}, text});
    return TakeFront(answers_, false);
}

void ScriptedHost::ShowCaptionedMessage(int x, int y, const std::string& text) {
    messages_.push_back({MessageForm::Captioned, {x, y}, text});
}

void ScriptedHost::ShowPlainMessage(const std::string& text) {
    messages_.push_back({MessageForm::Plain, {}, text});
}

std::optional<std::string> ScriptedHost::ChooseFileToOpen(const FileDialogSetup& setup) {
    openDialogs_.push_back(setup);
    return TakeFront(openPaths_, std::optional<std::string>{});
}

std::optional<std::string> ScriptedHost::ChooseFileToSave(const FileDialogSetup& setup) {
    saveDialogs_.push_back(setup);
    return TakeFront(savePaths_, std::optional<std::string>{});
}

void ScriptedHost::SetClipboardText(const std::string& text) {
    clipboard_ = text;
    clipboardWrites_.push_back(text);
}

bool ScriptedHost::ServeDuringRun() {
    ++runPolls_;
    // Polls made while answers wait do not run the countdown. With 2 set and no answers queued,
    // two polls return false and the third returns true.
    if (!escAfterPolls_ || !answers_.empty()) return false;
    if (*escAfterPolls_ > 0) {
        --*escAfterPolls_;
        return false;
    }
    escAfterPolls_.reset();
    return true;
}

bool ScriptedHost::OpenWithDefaultProgram(const std::string& path) {
    openedDocuments_.push_back(path);
    return openSucceeds_;
}

}  // namespace kz
