#pragma once

#include <algorithm>

#include "platform/preferences.h"

namespace events {

/// An integer preference that never falls below 0.
struct PrefCounter {
    const char* key;
    int initial = 0;

    int Get() const { return std::max(platform::Prefs().GetInt(key, initial), 0); }
    void Set(int value) const { platform::Prefs().SetInt(key, std::max(value, 0)); }
    void Add(int amount) const { Set(Get() + amount); }
};

}  // namespace events
