#include "economy/december/daily_noel_panel_controller.h"

#include "economy/coach_mark.h"
#include "economy/december/christmas_event_config.h"
#include "economy/december/daily_noel_controller.h"
#include "economy/rewards/reward.h"
#include "engine/random.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "services/ads/ads_controller.h"

namespace economy {

using namespace engine::literals;
using platform::Prefs;

namespace {

constexpr const char* TUTORIAL_SHOWN = "Daily_Noel_Panel_tut";
constexpr int CHRISTMAS_DAY = 25;
constexpr int WRAPPINGS = 3;
constexpr float SCROLL_SECONDS = 0.5f;
constexpr float CLOSING_SECONDS = 0.3f;

std::string ClaimedKey(int day) {
    return fmt::format("DaillyNoelDay_{}", day);
}

std::string CoverPicture(int day) {
    if (day == CHRISTMAS_DAY) return "economy/stocking";
    const std::string key = fmt::format("DailyNoelCoating{}", day);
    if (Prefs().GetInt(key) == 0) Prefs().SetInt(key, engine::Random().Range(0, WRAPPINGS));
    return fmt::format("economy/wrapping_{}", std::clamp(Prefs().GetInt(key), 0, WRAPPINGS - 1));
}

}  // namespace

bool DailyNoelPanelController::IsClaimed(int day) {
    return Prefs().GetInt(ClaimedKey(day)) != 0;
}

void DailyNoelPanelController::OnCreate() {
    view = BuildDecemberView(GetObject());
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    daillyRewardNoel = ChristmasEventConfig::Instance().ChrismasData().DaillyNoelItemRewards;
    for (int day = 1; day <= int(daillyRewardNoel.size()); ++day) {
        dailyNoelElements.push_back(view.AddDay(day, daillyRewardNoel[day - 1]));
        dailyNoelElements.back().card.button->onClick.Connect(*this, [this, day] { OnTapDay(day); });
    }
    OnResetList();
    Appear();
}

void DailyNoelPanelController::OnUpdate() {
    const engine::DateTime now = platform::LocalNow();
    view.txtCountdown->Set(fmt::format(" {:02}:{:02}:{:02}", 23 - now.Hour(), 59 - now.Minute(), 59 - now.Second()));
    if (now.Day() == today) return;
    if (!ChristmasEventConfig::Instance().IsActiveDailyNoel()) return OnHide();
    OnResetList();
}

void DailyNoelPanelController::OnResetList() {
    today = platform::LocalNow().Day();
    if (auto* button = DailyNoelController::TryInstance()) button->SetActiveNoti();
    for (int day = 1; day <= int(dailyNoelElements.size()); ++day) ShowDay(day);

    const int row = (today - 1) / DecemberView::COLUMNS;
    Tweens()
        .Value(view.list->Offset(), row * DecemberView::ROW_HEIGHT, SCROLL_SECONDS,
               [this](float offset) { view.list->SetOffset(offset); })
        .OnComplete([this] { ShowTutorial(); });
}

void DailyNoelPanelController::ShowDay(int day) const {
    const DecemberCell& cell = dailyNoelElements[day - 1];
    const bool isOpen = !IsClaimed(day);
    const bool isTomorrow = isOpen && day == today + 1;
    const bool isCovered = isOpen && day > today && !(isTomorrow && IsClaimed(today));
    const bool isMissed = isOpen && day < today - 1;

    cell.card.Show(!isOpen, isOpen && day == today, isTomorrow);
    cell.card.prize->SetActive(!isCovered);
    cell.card.prize->greyed = isMissed;
    cell.card.amount->SetActive(isOpen && !isCovered);
    cell.cover->picture = isCovered ? CoverPicture(day) : "";
    cell.txtMissed->SetActive(isMissed);
    cell.videoBadge->SetActive(isOpen && day == today - 1);
}

void DailyNoelPanelController::OnTapDay(int day) {
    if (day == today) {
        Pay(day);
    } else if (day == today - 1 && !IsClaimed(day)) {
        services::AdsController::Instance().ShowVideoReward(Guarded([this, day] { Pay(day); }),
                                                            Guarded([this] { OnResetList(); }), "DaillyNoelMissed");
    }
}

void DailyNoelPanelController::Pay(int day) {
    if (IsClaimed(day)) return;
    Prefs().SetInt(ClaimedKey(day), 1);
    ShowReward(PlainReward(daillyRewardNoel[day - 1]), {.adsName = "x2DailyNoel"});
    OnResetList();
}

void DailyNoelPanelController::ShowTutorial() {
    if (!IsOpen() || Prefs().GetInt(TUTORIAL_SHOWN) != 0 || today > int(dailyNoelElements.size())) return;
    Prefs().SetInt(TUTORIAL_SHOWN, 1);
    if (IsClaimed(today)) return;
    CoachMark::Show(
        GetObject(),
        {"december_tutorial", "december_tutorial"_tr, dailyNoelElements[today - 1].card.button->GetObject()},
        Guarded([this, day = today] { OnTapDay(day); }));
}

void DailyNoelPanelController::OnHide() {
    Disappear(CLOSING_SECONDS);
}

}  // namespace economy
