/*
 * Records the latest SIGINT or SIGTERM in one flag shared by the whole process, which the caller
 * polls through Received.
 */
#include "app/stop_signals.h"

namespace {

volatile std::sig_atomic_t received = 0;

void Remember(int signal) { received = signal; }

} // namespace

StopSignals::StopSignals() {
    // Cleared before the handlers go in, so a signal caught by an earlier instance is not reported
    // again.
    received = 0;
    struct sigaction stop {};
    stop.sa_handler = Remember;
    sigemptyset(&stop.sa_mask);
    sigaction(SIGINT, &stop, &_previousInterrupt);
    sigaction(SIGTERM, &stop, &_previousTerminate);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &_previousInterrupt, nullptr);
    sigaction(SIGTERM, &_previousTerminate, nullptr);
}

int StopSignals::Received() { return received; }

const char* StopSignals::Name(int signal) { return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal"; }
