/*
 * Builds the dialog that previews an event's rewards and leads from it to the event's level map.
 * Spawn adds the panel and Init fills it, keeping the event id that the later handlers compare
 * against. Play and close both act only after Close() returns true. Play then wakes the map that
 * is already in the scene, while closing may open the barbecue map through the home screen.
 */
#include "menu/event_map/event_reward_intro_controller.h"

#include "core/home_screen.h"
#include "core/pref_keys.h"
#include "menu/event_map/event_level_selector_controller.h"
#include "passes/barbecue/barbecue.h"
#include "passes/countdown.h"
#include "platform/preferences.h"

namespace menu {

using namespace engine;
using platform::Prefs;

namespace {

// The cards are gathered first because RowX needs the final count to spread the row. An amount of
// zero gets no card: ruby 20, energy 30 and items 5 with no gold give three cards, at indices 0 to
// 2 of 3.
void AddCards(Object& stage, const EventPreview& preview) {
    std::vector<std::pair<const char*, Caption>> cards;
    if (preview.gold > 0) cards.emplace_back("icons/coin", std::to_string(preview.gold));
    if (preview.ruby > 0) cards.emplace_back("icons/ruby", std::to_string(preview.ruby));
    if (preview.energyMinutes > 0)
        cards.emplace_back("icons/energy_unlimited", "event_map_minutes"_tr.With(preview.energyMinutes));
    if (preview.items > 0) cards.emplace_back("icons/gift", std::to_string(preview.items));
    for (int i = 0; i < std::ssize(cards); ++i)
        ui::ItemCard(stage, cards[i].first, cards[i].second, {ui::RowX(i, int(cards.size()), 226), 34}, {210, 200});
}

/// The map opens once the introduction has faded.
constexpr float MAP_DELAY_SECONDS = 0.2f;

}  // namespace

void EventRewardIntroController::Spawn(const EventPreview& preview, int eventId, Object& parent) {
    ui::AddPanel<EventRewardIntroController>(parent, "event_intro").Init(preview, eventId);
}

void EventRewardIntroController::Init(const EventPreview& preview, int chapter) {
    eventId = chapter;
    const DialogView view =
        BuildDialog(*this, {.title = NameOf(chapter),
                            .ribbon = ui::Tone::Green,
                            .message = "event_map_reward_message"_tr,
                            .buttons = {{"event_intro_play", "menu_play"_tr, [this] { OnClickPlay(); }}}});
    AddCards(view.stage, preview);
    Open();

    // An empty result means there is no time to show, so the dialog then opens without a clock.
    const auto seconds = passes::barbecue::SecondsLeft();
    if (seconds && eventId == BARBECUE_CHAPTER) StartCountDownTimeEvent(view.stage, *seconds);
}

void EventRewardIntroController::StartCountDownTimeEvent(Object& stage, double eventTime) {
    Text& countDownText = ui::Counter(stage, "icons/clock", {}, {10, -120}, {340, 62});
    auto& countdown = GetObject().Add<passes::Countdown>(countDownText, events::countdown::ThreeUnits);
    // Running out of time takes the same path as closing by hand, including the first-time step in
    // OnClickClose.
    countdown.Run(eventTime, Guarded([this] { OnClickClose(); }));
}

void EventRewardIntroController::OnClickPlay() {
    // Only closing it puts the introduction away: after Play it greets the player again on the next visit.
    if (!Close()) return;
    for (auto* map : FindAll<EventLevelSelectorController>()) {
        if (map->EventResId() != eventId) continue;
        // The map keeps the time itself, for this introduction is gone by then.
        map->After(MAP_DELAY_SECONDS, [map] {
            // The map may have been opened during the delay, and a second Init would then run on a
            // map already on show.
            if (!map->IsShowing()) map->Init();
        });
    }
}

void EventRewardIntroController::OnClickClose() {
    // Close() stands first so that it is called for every event; the rest is for the barbecue
    // while its flag is still 0.
    if (!Close() || eventId != BARBECUE_CHAPTER || Prefs().GetInt(core::pref::HAS_SHOW_BBQ_INTRO) != 0) return;
    // Set before the map opens, so later closes stop at the check above.
    Prefs().SetInt(core::pref::HAS_SHOW_BBQ_INTRO, 1);
    if (auto* home = Find<core::HomeScreen>()) home->OnClickOpenEventLevelPanel(BARBECUE_CHAPTER);
}

}  // namespace menu
