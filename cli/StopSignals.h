// SIGINT and SIGTERM as a request to stop after the current piece of output,
// so that a long run cut short keeps every line it has written whole.
#pragma once

#include <csignal>

namespace kz::cli {

// While alive, the two signals only note themselves; the work asks
// Received() between pieces of output. A signal ignored at the start stays
// ignored. The handlers before it come back when it goes.
class StopSignals {
  public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked to stop, 0 while none did.
    static int Received();

  private:
    struct sigaction previousInt_ {};
    struct sigaction previousTerm_ {};
};

// The exit status of a run stopped by `signal`: 128 + its number, as a shell
// reports a program the signal ended.
int StoppedStatus(int signal);

// "SIGINT" or "SIGTERM".
const char* SignalName(int signal);

}  // namespace kz::cli
