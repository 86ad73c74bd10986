#pragma once

/// The piggy bank's rules, on the saved record. Won levels fill it; it runs in periods of a day.
namespace economy::piggy_bank {

/// Set to 1 once the animation has been shown for this fill.
inline constexpr const char* FULL_SHOWN_KEY = "open_full_piggy";

/// Takes the time that has passed off the period, and returns the seconds left, which may be below 0.
int CatchUp();
/// The same; and if the period is over and none has been started in this run, empties the piggy and starts one.
void UpdatePeriod();

/// 0 to 1.
float Fill();
/// The rubies from which it can be bought.
int MinimumToBuy();
bool CanBuy();

/// Credits what it holds, moves on to the next larger piggy and saves. Returns the rubies paid.
int PayOut();

}  // namespace economy::piggy_bank
