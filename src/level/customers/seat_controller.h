#pragma once

#include <array>

#include "engine/graphics.h"
#include "engine/rig.h"

namespace level {

/// A place at the counter, with the bubble that shows its customer's order and patience.
class SeatController : public engine::Component {
public:
    static constexpr int SLOTS = 5;

    /// The slot of dish `index` in an order of one to three dishes.
    engine::Object& GetProductPos(int index, int total) const;
    /// Where a combo is celebrated.
    engine::Vec2 TopSlotPosition() const { return productsPos[0]->WorldPosition(); }
    engine::Vec2 HeartPosition() const { return heartIcon->WorldPosition(); }

    /// Pops up an empty bubble with room for that many dishes.
    void OpenBoard(int dishes);
    /// Shrinks the bubble around the dishes that are left.
    void FitBoard(int dishes);
    void CloseBoard();
    /// Hides a closed bubble, unless the next customer has opened it again.
    void HideBoard();

    /// The bubble shakes while the bar is red.
    void UpdateWaitBar(float fillAmount);
    void ShowHeart(bool shown) { heartIcon->SetActive(shown); }
    void ShowTick();
    void Play(std::string_view anim) { orderAnimator->Play(anim); }

private:
    void OnCreate() override;
    void SetBoardHeight(float height);

    std::array<engine::Ref<engine::Object>, SLOTS> productsPos;
    engine::Ref<engine::Object> orderBoard, shadow, paper, barTrack, heartIcon, tickIcon;
    engine::Ref<engine::Box> frontBar;
    engine::Ref<engine::Animator> orderAnimator;
    engine::Tween resizing;
    float waitFill = 1;
    bool isOpen = false;
};

}  // namespace level
