/*
 * Fills the December window with one element per configured day and keeps it in step with the
 * local date. OnResetList is the single refresh: it runs on creation, after a claim and when the
 * date changes, redraws the cells and scrolls to today's row. The tutorial waits for the end of
 * that scroll, when today's cell is in place to be pointed at.
 */
#include "economy/december/daily_noel_panel_controller.h"

#include "economy/coach_mark.h"
#include "economy/december/christmas_event_config.h"
#include "economy/december/daily_noel_controller.h"
#include "platform/clock.h"
#include "platform/preferences.h"

namespace economy {

using namespace engine::literals;
using platform::Prefs;

namespace {

constexpr const char* TUTORIAL_SHOWN = "Daily_Noel_Panel_tut";
constexpr int DAYS_IN_DECEMBER = 31;
constexpr float SCROLL_SECONDS = 0.5f;
constexpr float CLOSING_SECONDS = 0.3f;

using DaillyNoelTut = CoachMark;

}  // namespace

void DailyNoelPanelController::OnCreate() {
    view = BuildDecemberView(GetObject());
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    const auto& daillyRewardNoel = ChristmasEventConfig::Instance().ChrismasData().DaillyNoelItemRewards;
    // Gifts beyond the 31st are ignored, and a shorter list simply gives fewer cells.
    for (int day = 1; day <= std::min(int(daillyRewardNoel.size()), DAYS_IN_DECEMBER); ++day) {
        const DaillyNoelItem& gift = daillyRewardNoel[day - 1];
        const DecemberCell cell = view.AddDay(day, gift);
        dailyNoelElements.push_back(
            cell.card.button->GetObject().Add<DailyNoelElement>(day, gift, cell, Guarded([this] { OnResetList(); })));
    }
    OnResetList();
    Appear();
}

void DailyNoelPanelController::OnUpdate() {
    const engine::DateTime now = platform::LocalNow();
    // Time left until local midnight, counted to 23:59:59: at 21:15:30 it shows 02:44:29.
    view.txtCountdown->Set(fmt::format(" {:02}:{:02}:{:02}", 23 - now.Hour(), 59 - now.Minute(), 59 - now.Second()));
    // The calendar's dates are checked only when the day turns, so an open window closes at the
    // first midnight after the calendar has ended.
    if (now.Day() == today) return;
    if (!ChristmasEventConfig::Instance().IsActiveDailyNoel()) return OnHide();
    OnResetList();
}

void DailyNoelPanelController::OnResetList() {
    // Set before the cells are refreshed, as it also tells OnUpdate that this date has been dealt
    // with.
    today = platform::LocalNow().Day();
    if (auto* button = DailyNoelController::TryInstance()) button->SetActiveNoti();
    for (const auto& day : dailyNoelElements) day->Init(today);

    // Days count from 1 and rows from 0; without the subtraction the last day of a row would
    // scroll to the next one.
    const int row = (today - 1) / DecemberView::COLUMNS;
    Tweens()
        .Value(view.list->Offset(), row * DecemberView::ROW_HEIGHT, SCROLL_SECONDS,
               [this](float offset) { view.list->SetOffset(offset); })
        .OnComplete([this] { ShowTutorial(); });
}

void DailyNoelPanelController::ShowTutorial() {
    // The window may have been closed during the scroll, and a short list may have no cell for
    // today, which the index below relies on.
    if (!IsOpen() || Prefs().GetInt(TUTORIAL_SHOWN) != 0 || today > int(dailyNoelElements.size())) return;
    // Spent even if today's gift is already claimed, so the tutorial won't turn up on a later day.
    Prefs().SetInt(TUTORIAL_SHOWN, 1);
    if (DailyNoelElement::IsClaimed(today)) return;
    DailyNoelElement& gift = *dailyNoelElements[today - 1];
    DaillyNoelTut::Show(GetObject(), {"december_tutorial", "december_tutorial"_tr, gift.GetObject()},
                        gift.Guarded([&gift] { gift.OnCLaim(); }));
}

void DailyNoelPanelController::OnHide() {
    Disappear(CLOSING_SECONDS);
}

}  // namespace economy
