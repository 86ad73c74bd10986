/*
 * Decides how one calendar day looks and whether a tap on it pays. Init stores the current day and
 * derives the cell's state from it and from the claim flags in the preferences. Taps go to the
 * free or the video path, both of which end in Pay; that stores the claim and runs reset, so that
 * the cells are drawn anew.
 */
#include "economy/december/daily_noel_element.h"

#include "economy/rewards/reward.h"
#include "engine/random.h"
#include "platform/preferences.h"
#include "services/ads/ads_controller.h"

namespace economy {

using platform::Prefs;

namespace {

constexpr int CHRISTMAS_DAY = 25;
constexpr int WRAPPINGS = 3;
/// The calendar's one video, counted under the calendar's quota.
const services::RewardedOffer MISSED_DAY_VIDEO{"x2DailyNoel", "DaillyNoelMissed", "DaillyNoelMissed"};

std::string ClaimedKey(int date) {
    return fmt::format("DaillyNoelDay_{}", date);
}

}  // namespace

bool DailyNoelElement::IsClaimed(int date) {
    return Prefs().GetInt(ClaimedKey(date)) != 0;
}

void DailyNoelElement::OnCreate() {
    // A tap on a future or long missed day also takes the video path, which turns it away.
    cell.card.button->onClick.Connect(*this, [this] { date == today ? OnCLaim() : OnCLaimReward(); });
}

// With today at 10 and nothing claimed, 8 and earlier are missed, 9 offers the video, 10 is free,
// and 11 onwards are covered. Once 10 is claimed, 11 is uncovered as a preview, but 12 stays
// covered.
void DailyNoelElement::Init(int dayOfMonth) {
    today = dayOfMonth;
    const bool isOpen = !IsClaimed(date);
    const bool isTomorrow = isOpen && date == today + 1;
    const bool isCovered = isOpen && date > today && !(isTomorrow && IsClaimed(today));
    const bool isMissed = isOpen && date < today - 1;
    cell.card.Show(!isOpen, isOpen && date == today, isTomorrow);
    cell.card.prize->SetActive(!isCovered);
    cell.card.prize->greyed = isMissed;
    cell.card.amount->SetActive(isOpen && !isCovered);
    cell.cover->picture = isCovered ? CoverPicture() : "";
    cell.txtMissed->SetActive(isMissed);
    const bool offersVideo = isOpen && date == today - 1;
    cell.videoBadge->SetActive(offersVideo);
    // Yesterday is offered whatever the quota says; only the showing is logged.
    if (offersVideo) services::AdsController::Instance().PresentOffer(MISSED_DAY_VIDEO.quota);
}

std::string DailyNoelElement::CoverPicture() const {
    if (date == CHRISTMAS_DAY) return "economy/stocking";
    const std::string key = fmt::format("DailyNoelCoating{}", date);
    if (Prefs().GetInt(key) == 0) Prefs().SetInt(key, engine::Random().Range(0, WRAPPINGS));
    // The clamp keeps the picture within wrapping_0 to wrapping_2, whatever number is stored.
    return fmt::format("economy/wrapping_{}", std::clamp(Prefs().GetInt(key), 0, WRAPPINGS - 1));
}

void DailyNoelElement::OnCLaim() {
    // The tutorial calls this directly, and the date may have changed while its coach mark was up;
    // then nothing is paid.
    if (date == today) Pay();
}

void DailyNoelElement::OnCLaimReward() {
    if (date != today - 1 || IsClaimed(date)) return;
    services::AdsController::Instance().WatchOffer(
        *this, MISSED_DAY_VIDEO, [this] { Pay(); }, reset);
}

void DailyNoelElement::Pay() {
    if (IsClaimed(date)) return;
    // Stored before the reward is shown, so that a repeated call ends at the check above. It must
    // also precede reset, because Init reads this flag.
    Prefs().SetInt(ClaimedKey(date), 1);
    ShowReward(PlainReward(reward), {.adsName = "x2DailyNoel"});
    reset();
}

}  // namespace economy
