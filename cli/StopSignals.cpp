#include "cli/StopSignals.h"

#include <atomic>

namespace kz::cli {
namespace {

// Written by the handler, so it must be lock-free.
std::atomic<int> received{0};
static_assert(std::atomic<int>::is_always_lock_free);

void NoteSignal(int signal) {
    received.store(signal);
}

// Catches the signal unless the program was started with it ignored, as a
// background job of a script is: a Ctrl+C meant for the terminal's foreground
// must not stop it.
void Catch(int signal, const struct sigaction& action, struct sigaction& previous) {
    sigaction(signal, nullptr, &previous);
    if (previous.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
}

}  // namespace

StopSignals::StopSignals() {
    received.store(0);
    struct sigaction action {};
    action.sa_handler = NoteSignal;
    // A write to a pipe or terminal that the signal meets goes on instead of failing.
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    Catch(SIGINT, action, previousInt_);
    Catch(SIGTERM, action, previousTerm_);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInt_, nullptr);
    sigaction(SIGTERM, &previousTerm_, nullptr);
}

int StopSignals::Received() {
    return received.load();
}

int StoppedStatus(int signal) {
    return 128 + signal;
}

const char* SignalName(int signal) {
    return signal == SIGINT ? "SIGINT" : "SIGTERM";
}

}  // namespace kz::cli
