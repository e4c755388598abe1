// A long engine run the user can end with Esc or the window's close box. The
// engine polls it through the callback of Poll(); each poll lets the host
// serve the window (repaints, other input ignored). Once a stop was asked,
// every later poll answers true without asking the host again.
#pragma once

#include <functional>

#include "platform/Host.h"

namespace kz {

class StoppableRun {
  public:
    explicit StoppableRun(Host& host) : host_(host) {}
    StoppableRun(const StoppableRun&) = delete;
    StoppableRun& operator=(const StoppableRun&) = delete;

    bool StopRequested() {
        stopped_ = stopped_ || host_.ServeDuringRun();
        return stopped_;
    }
    // The poll an engine takes; it refers to this run, which must outlive it.
    std::function<bool()> Poll() {
        return [this] { return StopRequested(); };
    }

  private:
    Host& host_;
    bool stopped_ = false;
};

}  // namespace kz
