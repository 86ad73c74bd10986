#pragma once

#include <limits>

#include "engine/world.h"

namespace core {

/// Drops taps that follow the last accepted one too closely, in game time.
class TapGuard {
public:
    bool Accept(double quietSeconds = 0.5) {
        const double now = engine::Time().game;
        if (now - clickTimeStamp < quietSeconds) return false;
        clickTimeStamp = now;
        return true;
    }

private:
    double clickTimeStamp = -std::numeric_limits<double>::infinity();
};

}  // namespace core
