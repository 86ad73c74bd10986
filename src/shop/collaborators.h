#pragma once

#include "engine/object.h"

namespace services {
enum class PassFamily;
}

/// What the shop asks of later folders. Each is implemented by a component and found with `engine::Find`; when there
/// is none, the step is skipped.
namespace shop {

/// Points the player at a booster's free claim.
class FreeItemTutor {
public:
    virtual ~FreeItemTutor() = default;

    /// `onClick` makes the claim, as a tap on `buyButton` would.
    virtual void ShowFreeItemTutorial(int itemId, engine::Object& parent, engine::Object& buyButton,
                                      engine::Action onClick) = 0;
};

/// Sells the gold passes. Without it the shop shows no pass entries.
class GoldPassSeller {
public:
    virtual ~GoldPassSeller() = default;

    /// The shop has just closed; the offer returns to it when it closes in turn.
    virtual void OpenGoldPassFromShop(services::PassFamily pass) = 0;
};

}  // namespace shop
