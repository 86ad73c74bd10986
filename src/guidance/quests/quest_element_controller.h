#pragma once

#include "guidance/quests/quest_views.h"

namespace core {
class HomeScreen;
}

namespace guidance {

class Quest;

/// One row of the quest window: claims its quest, or replaces it for a video or for rubies.
class QuestElementController : public engine::Component {
public:
    static constexpr int REFRESH_RUBIES = 5;

    QuestElementController(core::HomeScreen& home, int questIndex, QuestRowView view)
        : home(home), questIndex(questIndex), view(std::move(view)) {}

    void UpdateElementDetail();
    void OnClickClaim();
    void OnClickRubyRefresh();
    void OnClickAdsRefresh();

    engine::Signal<> onClaimed;

private:
    void OnCreate() override;
    void OnEarnReward();
    void Renew();
    const Quest& GetQuest() const;
    const char* AdsName() const;

    core::HomeScreen& home;
    int questIndex;
    QuestRowView view;
};

}  // namespace guidance
