/*
 * Holds the calling thread in real time by polling a condition, and builds the wait for a child
 * process on that same loop.
 */
#include "support/real_wait.h"

#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "playtest/driver.h"

namespace support {

void WaitInRealTime(const std::function<bool()>& condition, std::string_view what, std::chrono::milliseconds patience) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        playtest::Require(std::chrono::steady_clock::now() < deadline, "waited {} s in vain for {}",
                          std::chrono::duration_cast<std::chrono::seconds>(patience).count(), what);
        std::this_thread::sleep_for(200us);
    }
}

int WaitForChild(pid_t child, std::string_view what, int options) {
    int status = -1;
    try {
        // With `WNOHANG`, `waitpid` gives 0 while the child has nothing to report; its pid, or -1
        // on an error, ends the wait.
        WaitInRealTime([&] { return waitpid(child, &status, options | WNOHANG) != 0; }, what);
    } catch (const playtest::Failure&) {
        kill(child, SIGKILL);
        // Reaps the killed child, so that no zombie is left behind.
        waitpid(child, nullptr, 0);
        throw;
    }
    return status;
}

}  // namespace support
