#pragma once

#include <array>

#include "guidance/overlays/tutorial_overlay.h"

namespace engine::json {
class Fields;
}
namespace kitchen {
class Machine;
}

// The overlays that interrupt a level. All of them freeze the game.
namespace guidance {

/// One sentence about the level's condition or limit.
class ConditionTutorialPanelController : public TutorialOverlay {
public:
    /// `subject` is the part of the level's interface that shows the rule.
    static void Spawn(engine::Caption message, engine::Object* subject);

private:
    void OnClick() override { Dismiss(); }
};

/// Shows where the level's condition was broken, with the level's interface out of the way.
class ConditionViolatePanelController : public TutorialOverlay {
public:
    static void Spawn(engine::Vec2 maskPos, engine::Caption message);

private:
    engine::Sequence DelayStop();
    void OnClick() override;

    engine::Ref<engine::Object> mainCanvas;
};

/// Asks for the double tap that throws a burned dish away.
class FoodTossTutorialPanel : public TutorialOverlay {
public:
    static void Spawn(kitchen::Machine& burnMachine);

private:
    static constexpr double DOUBLE_TAP_SECONDS = 0.5;

    void OnClick() override;

    engine::Ref<kitchen::Machine> burnMachine;
    std::optional<double> timeStamp;  ///< the real time of the last first tap
};

/// What a `FoodTutorial` shows, as its definition says.
struct FoodOverlayRecord {
    std::string text;
    bool isWater = false;  ///< the tap serves from the kitchen's drink station
    bool isJuice = false;  ///< the tap reports the end of the game's introduction
    bool longTut = false;  ///< two taps, each of which adds a topping
    std::array<int, 2> id{};  ///< those toppings, by their place in the kitchen's file

    void Describe(engine::json::Fields& field);
};

/// Introduces a dish that has just been ordered for the first time.
class FoodTutorialPanel : public TutorialOverlay {
public:
    explicit FoodTutorialPanel(FoodOverlayRecord record) : record(std::move(record)) {}

    /// `maskPos` is the place of the dish in the order.
    static void Spawn(const FoodOverlayRecord& record, engine::Vec2 maskPos);

protected:
    /// The first thing to tap; empty for an overlay that only explains.
    virtual Locator FirstTarget() const = 0;

    const FoodOverlayRecord record;
    Locator order;
};

/// Explains the dish in a sentence, or has the player add its two toppings.
class CommonFoodTutorialPanel : public FoodTutorialPanel {
public:
    using FoodTutorialPanel::FoodTutorialPanel;

private:
    Locator FirstTarget() const override;
    void OnClick() override;
    void OnClickLong();

    int toppingsAdded = 0;
};

/// Has the player serve a drink straight from its station.
class WaterFoodTutorialPanel : public FoodTutorialPanel {
public:
    using FoodTutorialPanel::FoodTutorialPanel;

private:
    Locator FirstTarget() const override;
    void OnClick() override;

    bool isServing = false;
};

/// Explains a hearts goal in two sentences: at the level's goal, then at a customer's heart.
class HeartTutorialPanel : public TutorialOverlay {
public:
    static void Spawn(engine::Vec2 heartPos);

private:
    void Init();
    void OnClick() override;

    engine::Vec2 maskPos;
    int clickCount = 0;
};

}  // namespace guidance
