/*
 * Shows the ice-cream truck in two places on the home screen and opens its window. A repeating
 * refresh asks the truck's rules for the state and redraws the button and, once it is there, the
 * parked truck. Asking for the state also moves the saved wait forward. Taps on either one and the
 * end of the introduction meet in OnBtnIceCreamCarClick, so the same locks apply to all three.
 */
#include "economy/ice_cream/ice_cream_controller.h"

#include "core/data/data_controller.h"
#include "core/item_message_panel.h"
#include "core/tool_helper.h"
#include "economy/coach_mark.h"
#include "economy/home_access.h"
#include "economy/ice_cream/ice_cream_panel_controller.h"
#include "economy/ice_cream/ice_cream_truck.h"

namespace economy {

using namespace engine::literals;
using core::Data;
namespace truck = ice_cream_truck;

namespace {

constexpr float REFRESH_SECONDS = 0.25f;

engine::Caption StatusText(truck::State state) {
    if (state == truck::State::Waiting) return core::ToolHelper::GetTextTime(truck::CatchUp());
    return state == truck::State::Ready ? "common_claim"_tr : "Full"_tr;
}

}  // namespace

void IceCreamController::OnCreate() {
    view = BuildIceCreamButtonView(GetObject());
    view.btnIcream->onClick.Connect(*this, [this] { OnBtnIceCreamCarClick(); });
}

void IceCreamController::OnStart() {
    InitIceCreamTruck();
    // Four refreshes a second let a claim or an upgrade made in the window show here almost at
    // once, with no call between the two.
    Tweens().Every(REFRESH_SECONDS, REFRESH_SECONDS, [this] { InitIceCreamTruck(); }).RealTime();
}

/// The zone is laid out a moment after the screen opens.
void IceCreamController::Park() {
    engine::Object* anchor = Home().IceCreamAnchor();
    // Runs on each refresh until the anchor exists. The button then marks the work as done, so no
    // second truck or click handler is added.
    if (parked.button || !anchor) return;
    parked = BuildParkedTruckView(*anchor);
    parked.button->onClick.Connect(*this, [this] { OnBtnIceCreamCarClick(); });
}

void IceCreamController::InitIceCreamTruck() {
    const bool isOpen = GATE.IsPassed();
    // The truck calls only for what its panel would let the player take.
    const bool calls = isOpen && Data().IsItemUnlocked(core::ItemType::IceCream);
    const truck::State state = truck::CurrentState();
    view.noti->SetActive(calls && state == truck::State::Ready);
    SetTxtUnlock();
    view.icreamAmount->Set(isOpen ? fmt::format("{}/{}", truck::Owned(), truck::Current().cap) : "");

    Park();
    if (!parked.button) return;
    parked.truck->picture = TruckPicture(truck::Level());
    // Unlike the mark on the button, this one also shows when the storage is full. With the wait
    // over and 20 of 20 owned, the button stays quiet and the parked truck still calls.
    parked.notification->SetActive(calls && state != truck::State::Waiting);
}

void IceCreamController::SetTxtUnlock() {
    const bool isOpen = GATE.IsPassed();
    view.padlock->SetActive(!isOpen);
    view.icreamTime->Set(isOpen ? StatusText(truck::CurrentState()) : "ice_cream_locked"_tr.With(GATE.level));
}

void IceCreamController::Introduce() {
    // The mark is saved before anything is shown, so an introduction that is cut short doesn't
    // come back.
    if (!TakeTutorial(INTRODUCTION)) return;
    // Brings the button up to date before the coach mark points at it.
    InitIceCreamTruck();
    Home().SetShowUI();
    MarkPopupShown();
    CoachMark::Show(Home().OverlayCanvas(), {"ice_cream_intro", "ice_cream_intro"_tr, view.btnIcream->GetObject()},
                    Guarded([this] {
                        Data().IsClaimIceCream = true;
                        OnBtnIceCreamCarClick();
                    }));
}

void IceCreamController::OnBtnIceCreamCarClick() {
    if (GATE.IsPassed()) return OnSHowPanel();
    const std::string restaurant = engine::Tr(fmt::format("res_name_{}", GATE.chapter));
    core::ItemMessagePanel::Show("item_panel_message"_tr.With(GATE.level, restaurant));
}

void IceCreamController::OnSHowPanel() {
    // Winning the gate level isn't enough: the item has a lock of its own, with its own message.
    if (!Data().IsItemUnlocked(core::ItemType::IceCream)) {
        core::ItemMessagePanel::Show(Data().GetItemUnlockMessage(core::ItemType::IceCream));
        return;
    }
    MarkPopupShown();
    ui::AddPanel<IceCreamPanelController>(Home().CameraCanvas(), "ice_cream_panel").OnShow();
}

}  // namespace economy
