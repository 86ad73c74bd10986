#pragma once

#include <array>

#include "core/ui_view.h"
#include "engine/engine.h"

namespace menu {

/// Whether the game may bring up the rating by itself.
bool MayAskForRating();

/// Asks for one to five stars: five lead to the store page, fewer to the feedback panel.
class RateUsController : public core::UIView {
public:
    static constexpr int STARS = 5;

    /// Unless forced, nothing opens for a player who has given five stars.
    static void Spawn(engine::Object& parent, bool forceSpawn);

    void OnShow() override;
    void OnClickStar(int star);
    void OnClickContinue();
    void OnClickLater() { Leave(); }
    void OnClickOpenStore();
    void ShowFeedBack();
    void OnHide() override;

private:
    void OnCreate() override;
    bool Leave();

    std::array<engine::Ref<engine::Image>, STARS> stars;
    engine::Ref<engine::Button> continueBtn, laterBtn;
    int currentStar = 0;
    bool slides = false;
};

/// Offers a prepared mail to the support address.
class FeedbackController : public core::UIView {
public:
    static void Spawn(engine::Object& parent);

    void OnClickSendEmail();
    void OnHide() override { Close(); }
};

}  // namespace menu
