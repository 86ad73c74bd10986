#pragma once

#include <csignal>

namespace platform {

/// Turns SIGTERM, SIGINT and SIGHUP into a request that the main loop asks about, so that the game always ends through
/// its quit handlers. A system call that one of them interrupts gives up instead of starting again, so no wait outlasts
/// the request. There is one at a time; it puts back the handlers that it found.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    ~QuitSignals();

    bool IsRaised() const;

private:
    struct sigaction previousTerminate = {};
    struct sigaction previousInterrupt = {};
    struct sigaction previousHangUp = {};
};

}  // namespace platform
