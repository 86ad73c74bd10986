#pragma once

#include <vector>

#include "core/live/event_icon.h"
#include "engine/world.h"
#include "level/hud/hud_view.h"
#include "level/level_goal.h"

namespace level {

/// Hides the pause button that it sits on from players who are still on their first levels.
class ButtonPauseConfig : public engine::Component {
private:
    void OnStart() override;
};

/// What a level shows above its customers: the objective's bar, the limit's counter, the condition, the boosters in
/// use and the counters of the live events. It only ever reads the level's tally.
class LevelHud : public engine::Component, public engine::Single<LevelHud> {
public:
    explicit LevelHud(HudView view) : view(std::move(view)) {}

    /// Where coins, hearts and dishes fly to.
    engine::Object& ObjectiveIcon() const { return *view.objectiveIcon; }
    // For tutorials to show.
    engine::Object& ObjectiveBoard() const { return *view.objectiveBoard; }
    engine::Object& LimitBoard() const { return *view.limitBoard; }
    engine::Object* ConditionBadge() const { return view.conditionBadge.Get(); }

    /// Something has reached the objective's icon.
    void ScaleObjecttiveIcon();
    void UpdateObjectiveGain();
    void UpdateObjectiveGain(int value);
    /// The seconds or the customers that are left.
    void ShowLimit(int left);
    /// Ices the clock over; a counter of customers is left as it is.
    void ShowClockFrozen(bool isFrozen) const;
    /// Shows, and reports, every booster chosen for the level.
    void DisplayActiveIcon();
    /// An event's token has reached its counter.
    void UpdateTxtEvent2Day() { UpdateTxtEvent(); }
    /// That event's counter; null when it has none.
    engine::Object* GetTranformIconByID(core::TypeEvent2Day type) const;
    /// The level is over.
    void Close();

private:
    void OnStart() override;
    void OnUpdate() override;
    void SetIconEvent();
    void UpdateTxtEvent();
    void ShowProgress(float fill, int gain);

    HudView view;
    LevelGoal goal = LevelGoal::Current();
    std::vector<engine::Ref<core::EventIcon>> eventIcons;
    engine::Tween counting;
    float arrangedWidth = 0;
    int objectiveGain = 0;
    bool isFlicker = false;
    bool canUpdateObjectAgain = true;
};

}  // namespace level
