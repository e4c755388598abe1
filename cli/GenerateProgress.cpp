/*
 * Keeps one status line on a stream while other threads count tries and questions. The counters
 * are atomics, while the stream and the shown_ flag are shared under the mutex by the ticker
 * thread, Say and Finish.
 */
#include "cli/GenerateProgress.h"

#include <ostream>

namespace kz::cli {
namespace {

constexpr std::chrono::milliseconds ShowEvery{250};

// The time as minutes and seconds, "m:ss".
struct Elapsed {
    std::chrono::steady_clock::duration time;
};

std::ostream& operator<<(std::ostream& out, Elapsed elapsed) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(elapsed.time).count();
    const auto rest = seconds % 60;
    // Pads seconds below ten: 65 seconds gives "1:05".
    return out << seconds / 60 << (rest < 10 ? ":0" : ":") << rest;
}

}  // namespace

GenerateProgress::GenerateProgress(bool show, bool countsTries, std::ostream& err)
    : countsTries_(countsTries), err_(err), start_(std::chrono::steady_clock::now()) {
    if (show) ticker_ = std::jthread([this](std::stop_token stop) { Tick(stop); });
}

GenerateProgress::~GenerateProgress() {
    Finish();
}

void GenerateProgress::AddTries(long tries) {
    tries_.fetch_add(tries, std::memory_order_relaxed);
}

void GenerateProgress::Question() {
    made_.fetch_add(1, std::memory_order_relaxed);
}

int GenerateProgress::Made() const {
    return made_.load(std::memory_order_relaxed);
}

void GenerateProgress::Say(std::string_view message) {
    const std::scoped_lock lock(mutex_);
    // Ends a standing progress line first, so the message does not run on behind it.
    if (shown_) err_ << "\n";
    shown_ = false;
    err_ << message << std::flush;
}

void GenerateProgress::Finish() {
    // Not joinable when nothing is shown or after an earlier Finish, so the destructor's call is
    // then harmless.
    if (!ticker_.joinable()) return;
    ticker_.request_stop();
    // Joined before locking, because the ticker needs the mutex to leave its wait.
    ticker_.join();
    const std::scoped_lock lock(mutex_);
    Show();
    err_ << "\n" << std::flush;
    shown_ = false;
}

void GenerateProgress::Tick(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    for (;;) {
        // The predicate is never true, so only the timeout or a stop request ends the wait.
        wake_.wait_for(lock, stop, ShowEvery, [] { return false; });
        if (stop.stop_requested()) return;
        Show();
    }
}

void GenerateProgress::Show() {
    const auto elapsed = std::chrono::steady_clock::now() - start_;
    const int made = Made();
    err_ << "\r" << made << (made == 1 ? " question, " : " questions, ");
    if (countsTries_) {
        const double seconds = std::chrono::duration<double>(elapsed).count();
        err_ << (seconds > 0 ? static_cast<long>(tries_.load() / seconds) : 0L) << " tries/s, ";
    }
    // The trailing spaces cover leftovers of a longer line.
    err_ << Elapsed(elapsed) << "   " << std::flush;
    shown_ = true;
}

}  // namespace kz::cli
