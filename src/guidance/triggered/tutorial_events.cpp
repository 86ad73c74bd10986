// The kinds of `GameEvent`.

#include "guidance/menu_tutorials/menu_overlays.h"
#include "guidance/triggered/game_event.h"
#include "kitchen/machine.h"
#include "level/hud/level_hud.h"
#include "platform/analytics.h"

namespace guidance {

namespace {

using namespace engine::literals;
using core::Message;
using enum core::CookingMessageType;

// Places in the message that starts a level.
constexpr int LIMIT_TYPE = 1, CONDITION_TYPE = 2;

/// The keys stand in the order of the conditions, from "no burned dish" on.
engine::Caption TextOfCondition(int condition, std::array<const char*, 3> keys) {
    return condition >= 1 && condition <= std::ssize(keys) ? engine::Caption::Key(keys[condition - 1])
                                                           : engine::Caption();
}

void LogFor(const char* event, int id) {
    platform::GetAnalytics().LogEvent(event, {{std::to_string(id), 1}});
}

/// The first level with a certain condition.
class ConditionTutorial : public GameEvent {
public:
    explicit ConditionTutorial(GameEventRecord record) : GameEvent(std::move(record), OnGameStart) {}

private:
    bool Matches(const Message& message) const override { return message.Int(CONDITION_TYPE) == record.condition; }
    void Show(const Message&) const override {
        ConditionTutorialPanelController::Spawn(
            TextOfCondition(record.condition,
                            {"tut_burned_condidtion", "tut_throw_condidtion", "tut_cus_leave_condition"}),
            level::LevelHud::Instance().ConditionBadge());
    }
};

/// The first level against the clock.
class TimeLimitTutorial : public GameEvent {
public:
    explicit TimeLimitTutorial(GameEventRecord record) : GameEvent(std::move(record), OnGameStart) {}

private:
    bool Matches(const Message& message) const override { return message.Int(LIMIT_TYPE) == record.limit; }
    void Show(const Message&) const override {
        ConditionTutorialPanelController::Spawn("tut_time_limit"_tr, &level::LevelHud::Instance().LimitBoard());
        LogFor("tut_limit_violate", record.limit);
    }
};

/// Every breach of a certain condition.
class ConditionViolateTutorial : public GameEvent {
public:
    explicit ConditionViolateTutorial(GameEventRecord record) : GameEvent(std::move(record), OnConditionViolate) {}

private:
    bool Matches(const Message& message) const override { return message.Int(0) == record.condition; }
    bool Repeats() const override { return true; }
    void Show(const Message& message) const override {
        ConditionViolatePanelController::Spawn(
            message.Position(1),
            TextOfCondition(record.condition, {"tut_burn_violate", "tut_throw_violate", "tut_cus_leave_violate"}));
        LogFor("tut_condition_violate", record.condition);
    }
};

/// The first order of a certain dish.
class FoodTutorial : public GameEvent {
public:
    explicit FoodTutorial(GameEventRecord record) : GameEvent(std::move(record), OnFoodOrder) {}

private:
    bool Matches(const Message& message) const override { return message.Int(0) == record.foodId; }
    void Show(const Message& message) const override {
        FoodTutorialPanel::Spawn(record.overlay, message.Position(1));
        LogFor("tut_food_first_time", record.foodId);
    }
};

/// The first burned dish on a level that allows burning.
class FoodTossTutorial : public GameEvent {
public:
    explicit FoodTossTutorial(GameEventRecord record) : GameEvent(std::move(record), OnFoodBurned) {}

private:
    /// Where nothing may be thrown away, doing as the chef says would lose the level.
    bool Matches(const Message& message) const override { return message.Int(0) != int(level::Condition::NoThrow); }
    void Show(const Message& message) const override {
        auto& machine = dynamic_cast<kitchen::Machine&>(*message.Publisher(2));
        FoodTossTutorialPanel::Spawn(machine);
        LogFor("tut_food_burned", machine.MachineId());
    }
};

/// The first customer of a level that asks for hearts.
class HeartGoalTutorial : public GameEvent {
public:
    explicit HeartGoalTutorial(GameEventRecord record) : GameEvent(std::move(record), HeartGoal) {}

private:
    void Show(const Message& message) const override { HeartTutorialPanel::Spawn(message.Position(0)); }
};

/// The level list arrives at a certain level.
class PlayBtnTutorial : public GameEvent {
public:
    explicit PlayBtnTutorial(GameEventRecord record) : GameEvent(std::move(record), OnFocusLevel) {}

private:
    bool Matches(const Message& message) const override {
        return message.Int(0) == record.chapter && message.Int(1) == record.level;
    }
    void Show(const Message&) const override { PlayBtnTutorialPanel::Spawn(); }
};

}  // namespace

std::unique_ptr<GameEvent> GameEvent::Create(GameEventRecord record) {
    const std::string& type = record.type;
    if (type == "ConditionTutorial") return std::make_unique<ConditionTutorial>(record);
    if (type == "TimeLimitTutorial") return std::make_unique<TimeLimitTutorial>(record);
    if (type == "ConditionViolateTutorial") return std::make_unique<ConditionViolateTutorial>(record);
    if (type == "FoodTutorial") return std::make_unique<FoodTutorial>(record);
    if (type == "FoodTossTutorial") return std::make_unique<FoodTossTutorial>(record);
    if (type == "HeartGoalTutorial") return std::make_unique<HeartGoalTutorial>(record);
    if (type == "PlayBtnTutorial") return std::make_unique<PlayBtnTutorial>(record);
    return nullptr;
}

}  // namespace guidance
