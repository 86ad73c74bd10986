#pragma once

#include "events/hearts/heart_view.h"

namespace events {

/// One row of the heart track.
class ItemCollectHeartController : public engine::Component {
public:
    explicit ItemCollectHeartController(int row) : countRw(row) {}

    /// Shows the row's prize and status as they are now.
    void SetupData();

    /// For a claim control on the row itself, which the panel does not have: it pays all reached rows at once.
    void BTN_Claim_Vip_Reward();
    void BTN_Claim_Fruit_Chess_Reward();

private:
    void OnCreate() override;

    int countRw;
    HeartRowView view;
};

}  // namespace events
