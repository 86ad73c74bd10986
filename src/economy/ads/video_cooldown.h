#pragma once

namespace economy {

/// The waits between two rewarded videos. They live in the save and go by the clock, so they run on while nothing
/// shows them, and any number of controls may ask. A clock set back lengthens them by as much, and setting it forward
/// again takes that back.
enum class VideoCooldown {
    FreeRubies,  ///< shared by the video reward track and the shop's card
    DailyOffer,
};

/// Takes off the time that has passed, and returns the seconds left.
int SecondsLeftOf(VideoCooldown cooldown);
/// Saves.
void RestartCooldown(VideoCooldown cooldown, int seconds);

}  // namespace economy
