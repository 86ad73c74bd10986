#pragma once

#include <string>
#include <vector>

#include "core/message_manager.h"
#include "kitchen/level_context.h"
#include "kitchen/views/station_view.h"
#include "level/kitchen_parts.h"

namespace kitchen {

class DishPlate;
class MachineClockController;
using level::MachineStates;
using Plates = std::vector<engine::Ref<DishPlate>>;

/// All that a kitchen tells one station.
struct StationSetup {
    int id = 100;
    int foodId = 0;
    int index = 0;  ///< among the stations of its line
    bool isEvent = false;
    bool scaleWorkDuration = false;  ///< a lobster's cooking clip lasts exactly as long as the cooking
    int checkSkin = 0;               ///< anything else keeps a sausage in its first skin
    std::string_view processSfx;
    Plates plates;  ///< in the order they are tried
    StationView view;
};

/// A clip and whether it loops. An empty name plays nothing.
struct Cue {
    std::string_view clip = {};
    bool loops = false;
};

/// Where a station shows the instant-cook booster at work.
struct EffectPlace {
    engine::Vec2 offset = {};
    float scale = 1;
};

/// Any station of a kitchen. Holders start it with `FillIngredent`, taps and groups act on it with `ServeFood`, and a
/// second chance revives it with `BackToWorkingStatus`. It stops for good when the level ends.
class Machine : public engine::Component, public core::IMessageHandle, public level::Station {
public:
    explicit Machine(StationSetup setup);

    /// An ingredient arrives; false, with no change, when the station cannot take it.
    virtual bool FillIngredent() = 0;
    /// True when it handed its dish on or threw a burned one away.
    virtual bool ServeFood() = 0;
    virtual void TossFood() = 0;
    void BackToWorkingStatus() override = 0;

    /// A tap on the station.
    virtual void OnSelect() {}
    virtual void OnSelectUp() {}
    void Handle(const core::Message&) override { isPlaying = false; }

    int MachineId() const override { return id; }
    int FoodId() const override { return foodId; }
    MachineStates State() const override { return state; }
    float TimeRemain() const override { return timeRemain; }
    bool IsMachineStandby() const { return state == MachineStates::Standby; }
    /// From 0 to 1 while it works.
    float CookingProgress() const;
    /// Whether what it is making now is meant for that plate or glass.
    virtual bool IsFilling(int /*spot*/) const { return false; }
    /// The clips that it will ask of its food's rig, so that a missing one is found when the kitchen loads.
    virtual std::vector<std::string_view> Clips() const { return {}; }

    const StationView& View() const { return view; }
    /// Null before it starts, and for a station that never counts down.
    MachineClockController* ActiveClock() const;

protected:
    /// Reads the work time, makes the clock and dresses the station for its upgrade levels.
    void OnStart() override;

    /// Enters `Working` with a full timer, shortened for good by the instant-cook booster, and plays the line's sound
    /// when asked to.
    void StartWork(EffectPlace instantCookEffect, bool soundsWhenStarted);
    /// One frame of cooking; true when the time is up.
    bool CountDownWork();
    /// One frame of any other timer; true when the time is up.
    bool CountDown();
    void HideClock();
    void Pulse();
    virtual void Play(Cue cue);
    void PauseAnimation();
    void SetTappable(bool tappable);
    void ShowAutoServe() const;
    engine::Vec2 Position() const { return GetObject().WorldPosition(); }
    /// Shows the first `count` plates and hides the others.
    void ShowPlates(int count);

    const int id;
    const int foodId;
    const Upgrades upgrades;
    const Plates plates;
    const StationView view;
    float workDuration = 5;
    float timeRemain = 5;
    bool isPlaying = true;
    MachineStates state = MachineStates::Standby;

private:
    static constexpr float INSTANT_COOK_SECONDS = 0.06f;

    void OnCreate() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    std::string_view processSfx;
    engine::Vec2 originScale{1, 1};
    engine::Ref<MachineClockController> activeClock;
};

/// A station with nothing that can burn, so nothing to throw away or to revive.
class UnburnableMachine : public Machine {
public:
    using Machine::Machine;

    bool ServeFood() override { return false; }
    void TossFood() override {}
    void BackToWorkingStatus() override {}
};

}  // namespace kitchen
