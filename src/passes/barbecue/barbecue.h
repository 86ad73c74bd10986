#pragma once

#include <optional>
#include <span>
#include <string>

/// The rules of the barbecue: how long the event lasts for this player, and which pack is on offer.
namespace passes::barbecue {

inline constexpr int CHAPTER = 51;

/// One pack of the rotation. Its goods are in the pack catalogue.
struct Card {
    int id;
    /// Seconds on offer in each round.
    int timeShow;

    std::string PackId() const;
    bool PackPurchased() const;
    int TimePurchasePack() const;
    /// Also starts the rotation afresh.
    void MarkPurchased() const;
};

std::span<const Card> Cards();

struct Offer {
    /// Null during the share of the round that belonged to the first card, once that is bought.
    const Card* card = nullptr;
    /// Until the offer changes.
    int secondsLeft = 0;
};

/// Packs do not depend on the event's window, only on progress in its restaurant.
bool ArePacksUnlocked();
/// The rotation counts from the last purchase, or else from the first time that this was asked.
Offer CurrentOffer();

/// Switched on, inside its window, unlocked and not finished.
bool IsRunning();
void StampFirstStart();
/// Until the player's own end; none while the event is not running.
std::optional<double> SecondsLeft();

}  // namespace passes::barbecue
