/*
 * Lays out the daily-reward window, its milestones and the VIP calendar. The day cards of both
 * calendars come from BuildDayCard, which creates the marks a day may need; DayCard::Show then
 * only switches them, so it can run again whenever the state changes. The daily window starts
 * without days: AddDay and AddMilestone fill it, and BuildMilestoneView furnishes the empty object
 * that AddMilestone returns.
 */
#include "economy/calendars/calendar_views.h"

#include <numeric>

#include "core/item_type.h"
#include "economy/rewards/reward.h"
#include "services/purchases/cooking_iap_button.h"
#include "ui/kit.h"

namespace economy {

using namespace engine;

namespace {

constexpr Vec2 DAY_SIZE{292, 226};
constexpr Vec2 DAY_PITCH{312, 244};
constexpr float TRACK_WIDTH = 900;

/// One entry of the bubble that shows what a milestone holds.
struct MonthlyRewardTooltip {
    static constexpr float PITCH = 130;

    static void Setup(Object& tooltip, const core::CookingReward& entry, float x) {
        ui::ItemCard(tooltip, RewardPicture(entry.ItemID), RewardAmountText(entry.ItemID, entry.Quantity), {x, 0},
                     {PITCH - 10, 150}, ui::Flat(ui::SAND, 20));
    }
};

}  // namespace

Caption DayTitle(int day) {
    return fmt::format("{} {}", Tr("daily_reward_day"), day);
}

DayCard BuildDayCard(Object& parent, const DayCard::Look& look, Vec2 at, Vec2 size) {
    DayCard card{.button = ui::BareButton(parent, look.name, at, size)};
    Object& root = card.button->GetObject();
    const float header = size.y * 0.24f;
    // Added before the card so that it lies behind it. Being 18 larger in both directions, it
    // shows as a rim 9 wide on each side.
    card.highlight = ui::Card(root, {}, size + Vec2{18, 18}, ui::Solid(ui::Tone::Green, 32));
    ui::Card(root, {}, size, {WHITE, look.isSpecial ? ui::YELLOW : ui::SAND, 24, ui::INK, 5});
    // On a card 226 high the header is 54.24 high and its centre lies 85.88 above the card's
    // centre, which puts it flush with the top edge.
    Object& band = ui::Card(root, {0, (size.y - header) / 2}, {size.x, header},
                            ui::Solid(look.isSpecial ? ui::Tone::Red : ui::Tone::Teal, 22));
    ui::Label(band, look.title, {}, {size.x - 24, header}, ui::Heading(header * 0.6f)).style.wraps = false;

    card.prize = ui::Picture(root, look.picture, {0, -size.y * 0.04f}, size * Vec2{0.8f, 0.56f}).GetObject();
    card.amount =
        ui::Label(root, look.amount, {0, -size.y * 0.36f}, size * Vec2{0.9f, 0.26f}, ui::Heading(size.y * 0.18f))
            .GetObject();
    card.tick = ui::Icon(root, "economy/claimed", {0, -size.y * 0.16f}, size.y * 0.5f).GetObject().Named("claimed");
    // AddDayTag reads only the button of the card, so it can be given one that is still being
    // filled in.
    card.tomorrowTag = AddDayTag(card, "daily_reward_tomorrow"_tr);
    ui::Animate(*card.highlight, "Flicker");
    return card;
}

Object& AddDayTag(const DayCard& card, Caption caption, bool warns) {
    Object& root = card.button->GetObject();
    // The height repeats the header's share of 0.24, so that the tag covers the title band
    // exactly; change both together. The label is narrower than the tag: 200 on a card 292 wide,
    // 154 on one 170 wide.
    const Vec2 size{std::min(root.size.x - 16, 200.f), root.size.y * 0.24f};
    Object& tag = ui::Card(root, {0, (root.size.y - size.y) / 2}, {root.size.x, size.y},
                           ui::Solid(warns ? ui::Tone::Grey : ui::Tone::Blue, 22));
    ui::Label(tag, std::move(caption), {}, size, ui::Heading(size.y * 0.56f)).style.wraps = false;
    tag.SetActive(false);
    return tag;
}

// Sets each mark on or off, so nothing of an earlier state remains. The tick takes the place of
// the amount. The flags are not checked against one another; that is up to the caller.
void DayCard::Show(bool claimed, bool claimable, bool tomorrow) const {
    tick->SetActive(claimed);
    amount->SetActive(!claimed);
    prize->alpha = claimed ? 0.4f : 1;
    highlight->SetActive(claimable);
    tomorrowTag->SetActive(tomorrow);
}

DailyRewardView BuildDailyRewardView(Object& root) {
    const ui::WindowParts window = ui::Window(root, "daily_reward_title"_tr, {1340, 900}, {.ribbon = ui::Tone::Orange});
    Object& track = window.body.AddChild("track", {95, 245});
    // The claim button and the come-back hint share one spot and are both built visible, so the
    // caller has to hide one of them.
    return {
        .body = window.body,
        .track = track,
        .monthlyRewardTxt = ui::Label(window.body, "", {-495, 255}, {240, 80}, ui::Body(42)),
        .monthlyRewardSlider = ui::Bar(track, {}, {TRACK_WIDTH, 40}, ui::Tone::Green),
        .claimBtn =
            ui::TextButton(window.body, "daily_claim", "common_claim"_tr, {0, -360}, ui::Tone::Green, {340, 96}),
        .close = window.close,
        .comeBackHint =
            ui::Label(window.body, "daily_reward_come_back"_tr, {0, -360}, {1100, 80}, ui::Body(38, ui::SOFT_INK))
                .GetObject(),
    };
}

DayCard DailyRewardView::AddDay(int day, const core::CookingReward& reward) const {
    const bool isLast = day == 7, isSpecial = isLast || day == 3;
    const bool isRubyPile = isSpecial && reward.ItemID == core::RewardId::Ruby;
    // The grid has eight cells in rows of four, and the seventh day fills the last two. It moves
    // right by half a pitch, 156, and grows by a whole one, from 292 to 604, which covers both
    // cells and the gap between them.
    const Vec2 at = ui::GridPlace(day - 1, 8, 4, DAY_PITCH) + Vec2{isLast ? DAY_PITCH.x / 2 : 0, -62};
    const DayCard::Look look{fmt::format("daily_day_{}", day), DayTitle(day),
                             isRubyPile ? "icons/rubies_3" : PlainRewardPicture(reward.ItemID),
                             RewardAmountText(reward.ItemID, reward.Quantity), isSpecial};
    const DayCard card = BuildDayCard(*body, look, at, DAY_SIZE + Vec2{isLast ? DAY_PITCH.x : 0, 0});
    if (isLast) ui::Sparkles(card.button->GetObject(), {0, -20}, {500, 130});
    return card;
}

Object& DailyRewardView::AddMilestone(float share) const {
    track->BringToFront();  // its tooltips hang over the days
    // Positions count from the middle of the track: a share of 0.25 lands at -225, 0.5 at 0 and 1
    // at the right end, 450.
    return track->AddChild("milestone", {(share - 0.5f) * TRACK_WIDTH, 0});
}

MilestoneView BuildMilestoneView(Object& root, int day, const std::vector<core::CookingReward>& contents) {
    constexpr float PITCH = MonthlyRewardTooltip::PITCH;
    Object& glow = ui::Rays(root, {0, 50}, 190, ui::ShadesOf(ui::Tone::Gold).light);
    ui::KitButton& button = ui::PictureButton(root, fmt::format("milestone_{}", day), "", {0, 52}, {120, 120});
    ui::CountBadge(root, std::to_string(day), {0, -12}, ui::Tone::Orange, 54);

    const int count = int(contents.size());
    const float width = PITCH * count + 30;
    // Keeps the bubble from reaching more than 80 past the track's right end. Three items make it
    // 420 wide; at the end of the track, x = 450, it would reach 660, so it shifts left by 660 -
    // 450 - 80 = 130. This reads the root's position, so the root must already be in its place on
    // the track.
    const float overhang = std::max(0.f, root.position.x + width / 2 - TRACK_WIDTH / 2 - 80);
    Object& tooltip = ui::Card(root, {-overhang, -140}, {width, 180}, ui::Outlined(WHITE)).Named("milestone_tooltip");
    // Moved back by the same overhang, so the tail stays in line with the milestone when the
    // bubble shifts.
    ui::Picture(tooltip, "ui/bubble_tail", {overhang, 0}).GetObject().Anchored(anchor::TOP).rotation = 180;
    for (int i = 0; i < count; ++i) MonthlyRewardTooltip::Setup(tooltip, contents[i], ui::RowX(i, count, PITCH));
    tooltip.SetActive(false);
    return {button, button.icon, glow, tooltip};
}

VipView BuildVipView(Object& root, const std::vector<int>& rubies) {
    constexpr Vec2 SIZE{170, 180}, PITCH{186, 196}, BUTTON_AT{0, -250};
    ui::Card(root, {}, root.size, ui::Solid(ui::Tone::Purple, 36));
    ui::Icon(root, "icons/crown", {-320, 252}, 110);
    ui::Label(root, "vip_title"_tr, {50, 278}, {600, 64}, ui::Heading(50, ui::YELLOW));
    ui::Label(root, "vip_total"_tr.With(std::reduce(rubies.begin(), rubies.end())), {50, 226}, {600, 44},
              ui::Heading(30));

    VipView view;
    const int count = int(rubies.size());
    for (int i = 0; i < count; ++i) {
        // Spreads five pictures over the days by integer division: seven days get 1, 1, 2, 3, 3,
        // 4, 5. The divisor is count - 1, so the list needs at least two entries.
        const DayCard::Look look{fmt::format("vip_day_{}", i + 1), DayTitle(i + 1),
                                 fmt::format("icons/rubies_{}", 1 + i * 4 / (count - 1)), fmt::format("x{}", rubies[i]),
                                 i == count - 1};
        view.days.push_back(BuildDayCard(root, look, ui::GridPlace(i, count, 4, PITCH) + Vec2{0, 4}, SIZE));
    }
    // The buy button, the claim button and the hint lie on the same spot, so the caller must show
    // no more than one at a time.
    view.buyBtn = services::BuyButton(root, "vip_buy", services::product::VIP, BUTTON_AT, {340, 100});
    view.claimBtn = ui::TextButton(root, "vip_claim", "common_claim"_tr, BUTTON_AT, ui::Tone::Green, {340, 100});
    view.activedVip = ui::Label(root, "daily_reward_come_back"_tr, BUTTON_AT, {700, 90}, ui::Heading(36)).GetObject();
    return view;
}

}  // namespace economy
