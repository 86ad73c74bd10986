/*
 * Decides what a player is offered at the end of a zone and shows it in a popup. `OfferFor` makes
 * the choice, and `Init` builds one of three dialogs from it. The zone on offer reaches
 * `OnClickGo` through the preferences and not through a field, so `Init` stores it before it
 * builds a dialog with that button.
 */
#include "menu/zones/zone_unlock_panel_controller.h"

#include "core/zones.h"
#include "menu/dialog.h"
#include "menu/home/main_menu_controller.h"
#include "platform/preferences.h"

namespace menu {

using namespace engine::literals;
using Kind = ZoneOffer::Kind;

namespace {

constexpr const char* OFFERED_ZONE = "switch_zone_index";
constexpr float HIDE_SECONDS = 0.25f;

std::string IslandPicture(int zone) {
    return fmt::format("menu/zone_{}/island", zone);
}

/// The first zone that is still locked, and the keys on the way to it.
void ShowLockedZone(engine::Object& stage) {
    const int keys = core::Data().GetTotalKeyGranted();
    // This index stays inside `ZONES` only while the last zone is closed, and `OfferFor` returns
    // `Locked` in no other case.
    const int zone = core::HighestOpenZone(keys) + 1;
    ui::Picture(stage, IslandPicture(zone), {0, 10}, {420, 280}).GetObject().greyed = true;
    ui::Counter(stage, "icons/key", fmt::format("{}/{}", keys, core::ZONES[zone].keysRequired), {10, -110}, {300, 68});
}

}  // namespace

ZoneOffer OfferFor(int currentZone, int keys) {
    const int highest = core::HighestOpenZone(keys);
    // Comes first, so that a player in an earlier zone is sent on even when every zone is open.
    // With 2 as the highest open zone, a player in zone 0 gets `Next` with 2, while one in zone 2
    // falls through to the checks below.
    if (core::IsZone(currentZone) && currentZone < highest) return {Kind::Next, highest};
    if (highest == core::ZONE_COUNT - 1) return {Kind::Building, core::ZONE_COUNT};
    return {Kind::Locked};
}

void ZoneUnlockPanelController::Spawn(engine::Object& parent, ZoneOffer offer) {
    ui::AddPanel<ZoneUnlockPanelController>(parent, "zone_panel").Init(offer);
}

void ZoneUnlockPanelController::Init(ZoneOffer offer) {
    const auto go = [this] { OnClickGo(); };
    if (offer.kind != Kind::Locked) platform::Prefs().SetInt(OFFERED_ZONE, offer.zone);

    if (offer.kind == Kind::Next) {
        BuildDialog(*this, {"zone_next_title"_tr, ui::Tone::Blue, IslandPicture(offer.zone), "zone_next_message"_tr,
                            {{"zone_go", "menu_go"_tr, go}}});
    } else if (offer.kind == Kind::Building) {
        BuildDialog(*this, {"zone_building_title"_tr, ui::Tone::Orange, "menu/building_site",
                            "zone_building_message"_tr, {{"zone_go", "menu_ok"_tr, go}}});
    } else {
        const DialogButton find{"find_keys", "menu_find_keys"_tr, [this] { OnClickFind(); }};
        ShowLockedZone(BuildDialog(*this, {"zone_locked_title"_tr, ui::Tone::Red, {}, "zone_locked_message"_tr, {find}}).stage);
    }
    Open();
}

void ZoneUnlockPanelController::OnClickGo() {
    OnHide();
    const int zone = platform::Prefs().GetInt(OFFERED_ZONE);
    auto* home = engine::Find<MainMenuController>();
    // `Building` stores `ZONE_COUNT`, one past the last index of `ZONES`, so the stored number has
    // to be checked before it is used as a zone. Without a home screen the popup just closes.
    if (home && core::IsZone(zone)) home->OnChooseZone(zone);
}

void ZoneUnlockPanelController::OnClickFind() {
    OnHide();
    if (auto* home = engine::Find<core::HomeScreen>()) home->OpenLastestRestaurant();
}

void ZoneUnlockPanelController::OnHide() {
    Close(HIDE_SECONDS);
}

}  // namespace menu
