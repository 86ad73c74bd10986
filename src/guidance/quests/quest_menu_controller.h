#pragma once

#include "core/tap_guard.h"
#include "guidance/quests/quest_views.h"

namespace engine {
class Animator;
}

namespace core {
class HomeScreen;
}

namespace guidance {

class Quest;

/// The card that replays what a quest has gained since the player last saw it.
class QuestFloatUpNotification : public engine::Component {
public:
    void Init(const Quest& quest);
    void HideFloatNotification() { GetObject().SetActive(false); }

private:
    void OnCreate() override;
    engine::Sequence IEShow(int from, int to, int threshold);

    GoalCardView view;
    engine::Ref<engine::Animator> animator;
};

/// The home screen's quest button, with its two marks, its one-time hint and the floating cards.
class QuestMenuController : public engine::Component {
public:
    static constexpr int TUTORIAL = 7;

    explicit QuestMenuController(core::HomeScreen& home) : home(home) {}

    void DisplayQuestIcon();
    void OnClickQuestBtn();
    void DisplayQuestTutorial();

private:
    void OnCreate() override;
    engine::Sequence IEShowCards();
    void ShowHint();

    core::HomeScreen& home;
    QuestButtonView view;
    engine::Ref<QuestFloatUpNotification> floatUpNotification;
    engine::Ref<engine::Object> hint;
    core::TapGuard taps;
};

}  // namespace guidance
