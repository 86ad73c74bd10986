#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string_view>

namespace support {

/// How long a test waits for another thread or process: far more than any machine needs, and far less than the whole
/// run may take.
inline constexpr std::chrono::seconds REAL_PATIENCE{60};

/// Polls the condition in real time, for the threads and processes that the game's frames do not move. Throws
/// `playtest::Failure`, naming what was awaited, when it does not hold in time.
void WaitInRealTime(const std::function<bool()>& condition, std::string_view what,
                    std::chrono::milliseconds patience = REAL_PATIENCE);

/// Its status, as `waitpid` with these options gives it. A child that does not get there in time is killed, and the
/// failure names what it was doing.
int WaitForChild(pid_t child, std::string_view what, int options = 0);

}  // namespace support
