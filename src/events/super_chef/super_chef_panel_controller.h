#pragma once

#include "events/common/event_panel.h"
#include "events/super_chef/data_super_chef_list_name.h"
#include "events/super_chef/item_super_chef_controller.h"

namespace events {

class SuperChefController;

/// The ranking. The player's own row stays pinned while its place in the list is out of view, and climbs past the
/// rivals that the last win overtook. Once the time is up, the panel offers only the reward.
class SuperChefPanelController : public EventPanel {
public:
    explicit SuperChefPanelController(SuperChefController& event);

    void GetReward();
    void CheatCount() override;

private:
    using Row = ItemSuperChefController;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnAction() override;

    Row& AddRow(Object& object);
    /// Fills the list with the player at `playerRank`, which is the old one until the climb has been shown.
    void ShowRows(int playerRank);
    void SetupToolTips(int rank, Object& chest);
    bool IsOwnRowInView() const;

    void ScrollTo(int rank);
    /// Scrolls to where the player stood, and climbs from there.
    engine::Sequence Move1();
    engine::Sequence ActionUpdateRank();
    engine::Sequence IECountRanks(int from, int to);
    /// On the player's rows, while the count runs on past the list's move.
    void ShowCountedRank();

    engine::Ref<SuperChefController> event;
    RankingView view;
    /// By rank.
    std::vector<engine::Ref<Row>> rows;
    engine::Ref<Row> itemNameUser, ownRow;
    engine::Tween tooltipTimer;
    engine::SequenceHandle counting;
    int countedRank = 0;
};

}  // namespace events
