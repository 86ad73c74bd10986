#pragma once

#include <optional>

#include "level/hud/kitchen_survey.h"

namespace level {

class InstructionController;
class Product;

/// Helps the player around the kitchen: sparkles on what is new, and in the first restaurants a hand that points at
/// the next useful tap after a while without one.
class KitchenHints : public engine::Component {
private:
    struct Hint {
        engine::Object* target;
        const char* animation;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override { ShowHand(); }

    engine::Sequence DelayFindObject();
    void CheckAndShowEffectUpgrade() const;
    void ShowHand();
    /// Until the first level is won, the hand only ever points at the first holder.
    std::optional<Hint> CanShowTutHandLevel_1() const;
    std::optional<Hint> CanEnableInstructionHand() const;
    std::optional<Hint> FindDishToServe() const;
    std::optional<Hint> FindStepToward(const Product& order) const;
    std::optional<Hint> FindWayToCook(int base) const;

    KitchenSurvey kitchen;
    engine::Ref<InstructionController> instructionController;
    double instructionTime = 0;  ///< of the last touch
};

}  // namespace level
