// Work on several threads, results in input order: the calling thread reads
// items and writes them out, worker threads do the work between. At most a
// window of items is held at once, so memory stays bounded however long the
// input is.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kz::cli {

template <class Item>
struct InOrderSteps {
    // Reads the next item over the one given (an emitted one, or empty); false at the end.
    std::function<bool(Item&)> next;
    std::function<void(Item&)> work;        // runs on a worker thread
    std::function<bool(const Item&)> emit;  // writes one; false stops everything
};

// Runs every item through `work` on `workers` threads (at least 1) and hands
// the items to `emit` in the order `next` gave them.
template <class Item>
void RunInOrder(int workers, std::size_t window, const InOrderSteps<Item>& steps) {
    struct Slot {
        Item item;
        bool done = false;
    };
    std::mutex mutex;
    std::condition_variable workAdded;
    std::condition_variable workDone;
    std::deque<Slot> slots;   // in input order; references stay valid at both ends
    std::size_t emitted = 0;  // items popped off the front so far
    std::size_t started = 0;  // items a worker took so far
    bool closed = false;      // no more items will come, or emitting failed

    auto worker = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            workAdded.wait(lock, [&] { return closed || started < emitted + slots.size(); });
            if (started == emitted + slots.size()) return;  // closed and nothing left
            Slot& slot = slots[started++ - emitted];
            lock.unlock();
            steps.work(slot.item);
            lock.lock();
            slot.done = true;
            workDone.notify_one();
        }
    };
    // The last item emitted, kept for `next` to fill again, so that whatever
    // memory it holds serves the next item.
    Item spare;
    // Emits the front item once it is done; false when emitting failed.
    auto emitFront = [&](std::unique_lock<std::mutex>& lock) {
        workDone.wait(lock, [&] { return slots.front().done; });
        spare = std::move(slots.front().item);
        slots.pop_front();
        ++emitted;
        lock.unlock();
        const bool written = steps.emit(spare);
        lock.lock();
        return written;
    };

    std::vector<std::jthread> threads;
    for (int i = 0; i < std::max(workers, 1); ++i) threads.emplace_back(worker);
    bool writing = true;
    Item item;
    while (writing && steps.next(item)) {
        std::unique_lock lock(mutex);
        while (writing && !slots.empty() && (slots.front().done || slots.size() >= window)) {
            writing = emitFront(lock);
        }
        slots.push_back({std::move(item), false});
        item = std::move(spare);
        workAdded.notify_one();
    }
    std::unique_lock lock(mutex);
    closed = true;
    workAdded.notify_all();
    while (writing && !slots.empty()) writing = emitFront(lock);
    lock.unlock();
    for (std::jthread& t : threads) t.join();
}

}  // namespace kz::cli
