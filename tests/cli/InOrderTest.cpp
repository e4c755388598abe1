// The ordered worker pool: results leave in input order whatever order the
// workers finish in, no more than the window of items waits at once, and a
// write that fails stops the reading and the workers.
#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

#include "cli/InOrder.h"

namespace kz::cli {
namespace {

struct Job {
    int index = -1;
    long square = 0;
};

// Numbers the items 0, 1, ... up to `count` (endless with -1).
class Numbering {
  public:
    explicit Numbering(int count) : count_(count) {}
    bool Next(Job& job) {
        if (read_ == count_) return false;
        job = {read_++, 0};
        return true;
    }
    int Read() const { return read_; }

  private:
    int count_;
    int read_ = 0;
};

// Blocks callers until Open() was called.
class Gate {
  public:
    void Open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }
    void Pass() {
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

TEST(InOrder, WritesInInputOrderWhateverOrderTheWorkFinishes) {
    struct Case {
        int workers;
        std::size_t window;
    };
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{2, 2}, Case{3, 5}, Case{4, 64}}) {
        SCOPED_TRACE(::testing::Message() << c.workers << " workers, window " << c.window);
        constexpr int Count = 200;
        Numbering input(Count);
        // Item 0 finishes only after item 1 did, when both are in work at once.
        Gate firstWaits;
        const bool overtaking = c.workers >= 2 && c.window >= 2;
        std::vector<int> written;
        InOrderSteps<Job> steps;
        steps.next = [&](Job& job) { return input.Next(job); };
        steps.work = [&](Job& job) {
            if (overtaking && job.index == 0) firstWaits.Pass();
            job.square = static_cast<long>(job.index) * job.index;
            if (overtaking && job.index == 1) firstWaits.Open();
        };
        steps.emit = [&](const Job& job) {
            EXPECT_EQ(job.square, static_cast<long>(job.index) * job.index);
            written.push_back(job.index);
            return true;
        };
        RunInOrder(c.workers, c.window, steps);
        std::vector<int> expected(Count);
        for (int i = 0; i < Count; ++i) expected[static_cast<std::size_t>(i)] = i;
        EXPECT_EQ(written, expected);
    }
}

TEST(InOrder, HoldsNoMoreThanTheWindow) {
    constexpr std::size_t Window = 4;
    Numbering input(50);
    int emitted = 0;
    std::size_t mostHeld = 0;
    // No work finishes before a whole window was read, so the window fills.
    Gate windowRead;
    InOrderSteps<Job> steps;
    steps.next = [&](Job& job) {
        mostHeld = std::max(mostHeld, static_cast<std::size_t>(input.Read() - emitted));
        const bool more = input.Next(job);
        if (static_cast<std::size_t>(input.Read()) == Window) windowRead.Open();
        return more;
    };
    steps.work = [&](Job&) { windowRead.Pass(); };
    steps.emit = [&](const Job&) {
        ++emitted;
        return true;
    };
    RunInOrder(3, Window, steps);
    EXPECT_EQ(emitted, 50);
    EXPECT_EQ(mostHeld, Window);
}

TEST(InOrder, AFailedWriteStopsReadingAndWriting) {
    struct Case {
        int count;  // -1: endless input, which only the failed write ends
        int failsAt;
        const char* name;
    };
    for (const Case c : {Case{-1, 10, "while reading"}, Case{30, 28, "near the end of the input"},
                         Case{30, 0, "at the first item"}}) {
        SCOPED_TRACE(c.name);
        Numbering input(c.count);
        std::vector<int> written;
        InOrderSteps<Job> steps;
        steps.next = [&](Job& job) { return input.Next(job); };
        steps.work = [](Job& job) { job.square = static_cast<long>(job.index) * job.index; };
        steps.emit = [&](const Job& job) {
            written.push_back(job.index);
            return job.index != c.failsAt;
        };
        RunInOrder(2, 8, steps);
        std::vector<int> expected(static_cast<std::size_t>(c.failsAt) + 1);
        for (int i = 0; i <= c.failsAt; ++i) expected[static_cast<std::size_t>(i)] = i;
        EXPECT_EQ(written, expected) << "nothing written after the failed write";
    }
}

}  // namespace
}  // namespace kz::cli
