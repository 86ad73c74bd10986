#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/date_time.h"

namespace Pexa::PexaUtils {

/// Despite the name, seconds since 2000-01-01, on whichever clock `time` was read from.
double ConvertToUnixTime(engine::DateTime time);
engine::DateTime ConvertFromUnixTime(double timeStamp);

int GetHours(float totalSeconds);
int GetMinutes(float totalSeconds);
int GetSeconds(float totalSeconds);
/// "2:05:00" or "45:00".
std::string FormatTime(int timeMinute);
/// "1:02:05" or "02:05".
std::string FormatTimeSecond(int timeSecond);

/// Throws for an empty key.
std::u16string XOROperator(std::u16string input, const std::u16string& key);
std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);
/// Gives that many random bytes.
using RandomBytes = std::function<std::string(std::size_t count)>;
/// Digits, letters but "W", and "-._", from the secure random source unless another is given. Throws unless the
/// length is positive.
std::string GenerateRandomString(int length, const RandomBytes& randomBytes = {});

/// As short as reads back the same, and never with an exponent.
std::string DecimalText(double number);
/// The whole text, white space aside, must be the number.
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// Whether a tick count from the backend lies inside the calendar.
bool IsInstant(std::int64_t ticks);

}  // namespace Pexa::PexaUtils
