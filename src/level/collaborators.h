#pragma once

#include "engine/object.h"

/// What a level asks of later folders. Each is implemented by a component that lives in level scenes or across scenes,
/// and is found with `engine::Find`; when there is none, the step is skipped.
namespace level {

/// Sells energy to a player who wants to replay and has none.
class EnergySeller {
public:
    virtual ~EnergySeller() = default;

    virtual void OpenEnergyPanel(engine::Object& parent) = 0;
};

/// Supplies the cards of the in-level ruby shop. A card's purchase ends in `GamePlayBuyRuby::ShowRewardPanel`, which
/// credits the rubies.
class RubyPackSeller {
public:
    virtual ~RubyPackSeller() = default;

    /// How many plain ruby packs there are. They are numbered from the cheapest up.
    virtual int RubyPackCount() const = 0;
    /// Builds the card of one pack to fill `cell`.
    virtual void BuildRubyCard(engine::Object& cell, int pack, bool isMiniShop) = 0;
};

/// Says whether the result panels wear their December decoration.
class SeasonalDecor {
public:
    virtual ~SeasonalDecor() = default;

    virtual bool IsActiveChristmas() const = 0;
};

/// The ranking event's list, told when the player's points have risen.
class Ranking {
public:
    virtual ~Ranking() = default;

    virtual void UpdateRank() = 0;
};

}  // namespace level
