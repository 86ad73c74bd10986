#pragma once

#include <string_view>

#include "platform/preferences.h"

namespace events {

inline bool IsSet(std::string_view flag) {
    return platform::Prefs().GetInt(flag) == 1;
}

/// The values of a preference that follows a one-time explanation.
namespace lesson {
inline constexpr int DUE = 1;
inline constexpr int SHOWN = 2;
}  // namespace lesson

}  // namespace events
