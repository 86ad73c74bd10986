#include "menu/event_map/event_reward_intro_controller.h"

#include "core/data/player_classify_controller.h"
#include "core/home_screen.h"
#include "core/pref_keys.h"
#include "core/tool_helper.h"
#include "menu/event_map/event_level_selector_controller.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace menu {

using namespace engine;
using platform::Prefs;

namespace {

constexpr double PERSONAL_SECONDS = 15 * DateTime::SECONDS_PER_DAY;

/// None while the barbecue is not on for this player.
std::optional<double> BarbecueSecondsLeft() {
    const auto& event = core::PlayerClassifyController::Instance().bbqEventData;
    if (!event.active || !event.IsUnlockLevel() || !core::ToolHelper::IsNowBetween(event.timeStart, event.timeEnd))
        return std::nullopt;
    const double now = platform::LocalNow().SecondsSince2000();
    const double firstStart = Prefs().GetInt(core::pref::FIRST_TIME_START_BBQ_EVENT, int(now));
    const double end = core::ToolHelper::ToDateTime(event.timeEnd).SecondsSince2000();
    return std::floor(std::min(end, firstStart + PERSONAL_SECONDS) - now);
}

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

}  // namespace

void EventRewardIntroController::Spawn(const EventPreview& preview, int eventId, Object& parent) {
    ui::AddPanel<EventRewardIntroController>(parent, "event_intro").Init(preview, eventId);
}

std::string EventRewardIntroController::CountdownText(double seconds) {
    const TimeSpan left(seconds);
    return left.days > 0 ? fmt::format("{:02}d{:02}h{:02}m", left.days, left.hours, left.minutes)
                         : fmt::format("{:02}h{:02}m{:02}s", left.hours, left.minutes, left.seconds);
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

    if (const auto seconds = BarbecueSecondsLeft(); seconds && eventId == BARBECUE_CHAPTER) {
        eventTime = *seconds;
        countDownText = ui::Counter(view.stage, "icons/clock", CountdownText(eventTime), {10, -120}, {340, 62});
        StartCountDownTimeEvent();
    }
}

void EventRewardIntroController::StartCountDownTimeEvent() {
    const auto tick = [this] {
        countDownText->Set(CountdownText(--eventTime));
        if (eventTime <= 0) OnClickClose();
    };
    Tweens().Every(1, 1, tick).RealTime();
}

void EventRewardIntroController::OnClickPlay() {
    if (!Close()) return;
    if (eventId == BARBECUE_CHAPTER) Prefs().SetInt(core::pref::HAS_SHOW_BBQ_INTRO, 1);
    for (auto* map : FindAll<EventLevelSelectorController>()) {
        if (map->EventResId() == eventId && !map->IsShowing()) map->Init();
    }
}

void EventRewardIntroController::OnClickClose() {
    if (!Close() || eventId != BARBECUE_CHAPTER || Prefs().GetInt(core::pref::HAS_SHOW_BBQ_INTRO) != 0) return;
    Prefs().SetInt(core::pref::HAS_SHOW_BBQ_INTRO, 1);
    if (auto* home = Find<core::HomeScreen>()) home->OnClickOpenEventLevelPanel(BARBECUE_CHAPTER);
}

}  // namespace menu
