/*
 * Catches three signals with a handler that does no more than set a flag, which the main loop can
 * then read outside the handler, where any call is allowed.
 */
#include "platform/desktop/quit_signals.h"

namespace platform {
namespace {

volatile std::sig_atomic_t isQuitRaised = 0;

void RaiseQuit(int) {
    isQuitRaised = 1;
}

}  // namespace

QuitSignals::QuitSignals() {
    // Cleared before the handlers go in; afterwards, it could wipe out a signal that had just
    // arrived.
    isQuitRaised = 0;
    struct sigaction action {};
    action.sa_handler = RaiseQuit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // without SA_RESTART
    sigaction(SIGTERM, &action, &previousTerminate);
    sigaction(SIGINT, &action, &previousInterrupt);
    sigaction(SIGHUP, &action, &previousHangUp);  // the terminal that started the game was closed
}

QuitSignals::~QuitSignals() {
    sigaction(SIGTERM, &previousTerminate, nullptr);
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGHUP, &previousHangUp, nullptr);
}

bool QuitSignals::IsRaised() const {
    return isQuitRaised != 0;
}

}  // namespace platform
