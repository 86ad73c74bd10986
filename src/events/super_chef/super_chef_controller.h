#pragma once

#include "events/common/event_button_controller.h"

namespace events {

/// The ranking event: every dish of a won level is a point, and when the time is up the best fifty are paid by rank.
class SuperChefController : public EventButtonController, public engine::Single<SuperChefController> {
public:
    static constexpr const char* SPC_EVENT_NAME = "super_chef";
    static constexpr int REWARDED_RANKS = 50;

    SuperChefController();

    void StartEvent() override;
    bool CheckActiveEvent() const override { return GetTimeActive() > 0; }
    bool CheckEndTimeEvent() const override;
    double GetTimeActive() const override;

    void OpenPackPanel() override;
    void OnClickOpenNotiTut();
    /// Whether the player's rank earns a reward that has not been paid.
    bool IsRewardUnpaid() const;
    /// Pays by the rank of this moment, once in a run.
    void RewardEndEv();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    const core::SuperChefDataController& Store() const override;
    EventPanel& CreatePanel(Object& root) override;
    void OnIntroduce() override;
    void OnJoin() override { ShowButton(true); }

    void CalculateTimeAndDisplay();
    void CheckUpdateRank();

    engine::Ref<engine::Button> btnTutNoti;
    bool checkLevelActive = false;
};

}  // namespace events
