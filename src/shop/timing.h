#pragma once

#include <cmath>
#include <string>

namespace shop {

inline constexpr int HOUR = 3600;

/// Now, in the single precision in which the offers store their instants: steps of about a minute. The rules compare
/// with these; countdowns use the exact clock, so that they move every second.
float UtcStamp();
float LocalStamp();

/// "25:00:00". A negative time reads as zero, here and below.
std::string ClockText(double seconds);
/// " 25:00:00", and " 59:59" under an hour.
std::string OfferCountdownText(double seconds);

/// Lets one tap through in half a second of game time.
class TapGuard {
public:
    bool Accept();

private:
    double clickTimeStamp = -INFINITY;
};

/// The wait between two rewarded videos. It lives in the save, so it runs on while nothing shows it.
class VideoCooldown {
public:
    enum class Kind { FreeRubies, DailyOffer };

    explicit VideoCooldown(Kind kind) : kind(kind) {}

    /// Takes off the time that has passed since it was last stored.
    void CatchUp();
    /// Saves.
    void Restart(int seconds);
    /// Takes off one second.
    void Step();

    int Duration() const { return duration; }
    bool IsOver() const { return duration <= 0; }

private:
    void Store();

    Kind kind;
    int duration = 0;
};

}  // namespace shop
