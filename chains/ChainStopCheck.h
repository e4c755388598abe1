// The caller's stop request as a chain search asks it: once every few hundred
// nodes entered, so that asking costs nothing measurable, and before each loop
// is shown, so that no loop is shown after the request.
#pragma once

#include "chains/ChainTypes.h"

namespace kz {

class ChainStopCheck {
  public:
    explicit ChainStopCheck(const ChainStop& stop) : stop_(stop) {}

    // A node is entered; true when the caller asked to stop.
    bool AtNode() {
        if (++nodes_ < NodesPerAsk) return false;
        nodes_ = 0;
        return Ask();
    }
    // A loop is about to be shown; true when the caller asked to stop.
    bool BeforeLoop() { return Ask(); }
    // Whether a request ended the search.
    bool Stopped() const { return stopped_; }

  private:
    static constexpr int NodesPerAsk = 256;

    bool Ask() {
        stopped_ = stopped_ || (stop_ && stop_());
        return stopped_;
    }

    const ChainStop& stop_;
    int nodes_ = 0;
    bool stopped_ = false;
};

}  // namespace kz
