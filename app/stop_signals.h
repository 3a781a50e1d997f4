#pragma once
// While it lives, SIGINT and SIGTERM ask the frame loop to stop (after a clean shutdown of
// the stores) instead of being lost: a headless run pumps no platform events, so the quit
// events SDL would turn these signals into would never be seen. The previous handlers come
// back when it goes.
#include <csignal>

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked to stop, or 0.
    static int Received();
    static const char* Name(int signal);

private:
    struct sigaction _previousInterrupt {};
    struct sigaction _previousTerminate {};
};
