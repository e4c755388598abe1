// The progress of generate on a terminal's standard error: one line,
// rewritten a few times a second by a thread of its own, with the questions
// made, the tries per second of all workers together and the time elapsed.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <iosfwd>
#include <mutex>
#include <string_view>
#include <thread>

namespace kz::cli {

class GenerateProgress {
  public:
    // Shows nothing unless `show`; `countsTries` adds the tries per second.
    GenerateProgress(bool show, bool countsTries, std::ostream& err);
    ~GenerateProgress();
    GenerateProgress(const GenerateProgress&) = delete;
    GenerateProgress& operator=(const GenerateProgress&) = delete;

    // More tries were made; from any thread.
    void AddTries(long tries);
    // A question's line was written.
    void Question();
    int Made() const;
    // Writes `message` on err, on a line of its own.
    void Say(std::string_view message);
    // Shows the last state and ends the line; nothing is shown after it.
    void Finish();

  private:
    void Tick(std::stop_token stop);
    void Show();  // with mutex_ held

    const bool countsTries_;
    std::ostream& err_;
    const std::chrono::steady_clock::time_point start_;
    std::atomic<long> tries_{0};
    std::atomic<int> made_{0};
    std::mutex mutex_;                  // err_ and shown_
    bool shown_ = false;                // the progress line stands on err without its end
    std::condition_variable_any wake_;  // the ticker sleeps on it until its stop
    std::jthread ticker_;               // last: it starts once the rest stands
};

}  // namespace kz::cli
