#pragma once

#include <chrono>

namespace playtest {

/// Real time since it was made. Only for figures: nothing that passes or fails may depend on it.
class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); }

private:
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

}  // namespace playtest
