/*
 * Builds the object trees of the win, lose and event result panels and returns them as view
 * structs, whose references the controllers later fill, show and animate. Each result panel starts
 * from BuildFrame, which makes the window, chef, title and decoration, and adds its own cards and
 * buttons to the frame's body. Parts that belong to a later moment are built at once but left
 * inactive or at scale 0, so a controller only has to reveal them. Skins are not chosen while
 * building: Dress does that on the finished frame.
 */
#include "level/results/result_views.h"

#include "core/audio_controller.h"
#include "engine/particles.h"
#include "level/collaborators.h"
#include "level/level_art.h"

namespace level {
namespace {

using namespace engine;
using ui::Tone;

constexpr Vec2 WINDOW{900, 820}, REWARD_CARD{270, 250};
constexpr auto GOLDEN_PAPER = Color::Hex(0xffdf94);
constexpr float BUTTON_Y = -300, BUTTON_X = 200, SIDE_X = 590;

constexpr std::pair<std::string_view, const char*> TITLE_SKINS[]{
    {"ES", "Espanol"},  {"KR", "Korean"},    {"DE", "Deutsch"}, {"JP", "Japanese"},
    {"PT", "Portugal"}, {"ID", "Indonesia"}, {"VN", "VietNam"}, {"IT", "Italian"},
    {"RU", "Russian"},  {"FR", "French"},    {"CN", "Chinese"},
};

// Everything is placed from the window's size, so a lower window keeps its parts at the edges. The
// decoration shifts by half the height difference: at a height of 620 it moves by (620 - 820) / 2
// = -100, exactly as far as the top edge drops. The chef stays 230 above the bottom edge.
ResultFrame BuildFrame(Object& root, bool won, Vec2 size = WINDOW) {
    Object& body = ui::Window(root, {}, size, {.closable = false, .at = {0, -50}}).body;
    Object& decor = body.AddChild("decor", {0, (size.y - WINDOW.y) / 2});
    // First among the siblings, so the decoration lies behind the rest of the body.
    decor.SetSiblingIndex(0);
    ui::Figure(body, "chef", won ? "cheer" : "sad", {-SIDE_X, -size.y / 2 + 230}, 0.85f);

    Object& title = body.AddChild("title", {0, size.y / 2});
    const ResultFrame frame{body, title.Add<Rig>("level/result_title"), decor.Add<Rig>("level/result_decor")};
    ui::Label(title, won ? "gp_win_title"_tr : "gp_lose_title"_tr, {0, 18}, {640, 96}, ui::Heading(68)).style.wraps =
        false;
    if (won) {
        for (float x : {-420.f, 420.f}) ui::Confetti(root, {x, 120});
    }
    return frame;
}

// Returns the mark's root object in both cases, so that a caller can scale a tick and a cross
// alike.
Object& Verdict(Object& parent, Vec2 at, bool isGood) {
    if (!isGood) return ui::Icon(parent, "level/cross", at, 76).GetObject();
    Object& disc = ui::Card(parent, at, {76, 76}, ui::Solid(Tone::Green, 38));
    ui::Icon(disc, "icons/tick", {}, 52);
    return disc;
}

/// A star lands: it rings, and throws off sparks.
void Ring(Object& star) {
    core::PlaySfx("star");
    // The sparks hang from the star's parent, since the star itself is still at scale 0 when this
    // runs.
    star.Parent()
        ->AddChild("sparks", star.position)
        .Add<Particles>(ParticleStyle{.pictures = {"icons/star", "effects/sparkle"},
                                      .burst = 12,
                                      .life = 0.7f,
                                      .size = 46,
                                      .endScale = 0.3f,
                                      .minSpeed = 180,
                                      .maxSpeed = 380,
                                      .gravity = 400,
                                      .spin = 240});
}

/// A reward on a card that glows.
ui::ItemCardParts AddRewardCard(Object& cards, std::string name, std::string picture, Caption amount, float x) {
    const auto card = ui::ItemCard(cards, std::move(picture), std::move(amount), {x, 0}, REWARD_CARD,
                                   {ui::CREAM, GOLDEN_PAPER, 28, ui::INK, 5});
    card.root.name = std::move(name);
    // The rays go behind the card's other children, centred on the picture so that it seems to
    // glow.
    ui::Rays(card.root, card.picture.GetObject().position, 200, ui::ShadesOf(Tone::Gold).dark).SetSiblingIndex(0);
    return card;
}

// Lays out a full row of empty stars and drops the earned ones on top. With `stars` at 2, stars 0
// and 1 land after 0.35 and 0.55 seconds, and the third place stays empty. A count above MAX_STARS
// adds nothing, because the loop ends there.
void AddStars(Object& body, int stars, float y) {
    for (int i = 0; i < core::MAX_STARS; ++i) {
        const bool isMiddle = i == 1;
        const Vec2 at{ui::RowX(i, core::MAX_STARS, 165), y + (isMiddle ? 18 : 0)};
        const float size = isMiddle ? 180 : 145;
        ui::Icon(body, "icons/star_empty", at, size);
        if (i >= stars) continue;
        Object& star = ui::Icon(body, "icons/star", at, size).GetObject().Scaled(0);
        const Tweener tweens(star);
        // Ring plays at the moment of landing, and only then does the star grow from 0,
        // overshooting a little through OutBack.
        tweens.After(0.35f + 0.2f * float(i), [&star] { Ring(star); })
            .Then(tweens.Scale(star, 1, 0.3f).Eased(Ease::OutBack));
    }
}

// Stays hidden, with an empty bonus text, until the win panel's piggy sequence shows it. A panel
// whose piggy bank is not fed never shows it.
void AddPiggyBank(Object& body, WinView& view) {
    Object& panel = body.AddChild("piggy_bank", {0, -250});
    view.pig = panel.AddChild("pig", {-80, 0}).Add<Rig>("level/piggy");
    view.piggyGoldBonusTxt = ui::Label(panel, {}, {140, -10}, {220, 90}, ui::Heading(68));
    view.piggyBankPanel = panel;
    panel.SetActive(false);
}

ui::KitButton& AddReplayButton(Object& parent, float y) {
    return ui::PriceButton(parent, "replay", "icons/energy", "gp_replay"_tr, {BUTTON_X, y});
}

// Children are added from back to front: the spinning frame under the medal, then the number, then
// the tick or lock in the lower right corner. The next level gets the frame but no corner mark.
void AddBlockLevel(Object& slot, const BlockLevel& level) {
    using State = BlockLevel::State;
    if (level.state == State::Next) ui::Animate(ui::Icon(slot, "level/focus_frame", {}, 172).GetObject(), "Spin");
    ui::Picture(slot, level.state == State::Passed ? "level/medal_passed"
                      : level.state == State::Next ? "level/medal_next"
                                                   : "level/medal_locked");
    ui::Label(slot, std::to_string(level.id), {0, 2}, {96, 80}, ui::Heading(56));
    if (level.state == State::Passed) Verdict(slot, {42, -52}, true).Scaled(0.7f);
    if (level.state == State::Locked) ui::Icon(slot, "icons/lock", {42, -50}, 54);
}

}  // namespace

// A language without an entry in TITLE_SKINS keeps the English skin. The rig is asked before the
// skin is set, so a skin missing from its data leaves the title as it was and is only logged.
void ResultFrame::Dress() const {
    std::string skin = "English";
    for (const auto& [code, name] : TITLE_SKINS) {
        if (code == GetLocalization().Current().code) skin = name;
    }
    if (title->HasSkin(skin)) {
        title->SetSkin(skin);
    } else {
        log::Error("Skin '{}' không tồn tại trong Skeleton Data!", skin);
    }
    // Without a SeasonalDecor object in the scene the bunting is used.
    const auto* season = Find<SeasonalDecor>();
    decor->SetSkin(season && season->IsActiveChristmas() ? "holly" : "bunting");
}

// Both rigs get the same clip name, so a clip played here has to exist in the title's and in the
// decoration's data.
void ResultFrame::Play(const std::string& clip, bool loop) const {
    title->Play(clip, loop);
    decor->Play(clip, loop);
}

OrangeView BuildOrangeView(Object& body, Vec2 at) {
    Object& root = ui::Card(body, at, {780, 124}, ui::Flat(ui::DEEP_SAND.Faded(0.55f), 30)).Named("orange_harvest");
    OrangeView view{.root = root, .bar = ui::Bar(root, {-110, 0}, {370, 54}, Tone::Orange)};
    ui::Icon(root, core::Event2DayDataManager::GetIconEventByID(core::TypeEvent2Day::OrangeHarvest), {-316, 0}, 100);
    // Made without a picture; ShowBox supplies it.
    view.box = ui::Icon(root, {}, {96, 4}, 96);
    view.water = root.AddChild("water", {268, 0}).Add<Rig>("level/water_lives");
    // A child of the water rig, so that MarkLostLife can use the position of a rig part as the
    // cross's own.
    view.lostLife = ui::Icon(view.water->GetObject(), "level/cross", {}, 52).GetObject();
    view.lostLife->SetActive(false);
    root.SetActive(false);
    return view;
}

void OrangeView::ShowProgress(const events::orange::Progress& progress) const {
    bar->Show(progress.fillNow, progress.fillMax);
}

void OrangeView::ShowBox(int index) const {
    constexpr std::array BOXES{"icons/gift", "icons/chest", "icons/chest_open"};
    // The range is tested before the array is read: 0 to 2 pick a picture, while -1 or 3 clears
    // it.
    box->picture = index >= 0 && index < int(BOXES.size()) ? BOXES[index] : "";
}

void OrangeView::MarkLostLife(int index) const {
    // The index becomes part of a name in the rig, so 2 looks up "life2". The cross sits 8 units
    // below that part's position.
    lostLife->At(water->PartPosition(fmt::format("life{}", index)) + Vec2{0, -8}).SetActive(true);
    ui::Animate(*lostLife, "Pop");
}

// The win panel appends this to a prefix: "start_" with a key card gives "start_2card". The ruby
// layout has two cards as well but its own clips, ending in "2card2".
const char* ClipSuffix(RewardLayout layout) {
    return layout == RewardLayout::WithKey ? "2card" : layout == RewardLayout::WithRubies ? "2card2" : "1card";
}

WinView BuildWinView(Object& root, RewardLayout layout, int stars, int rubies, bool leavesRoomForEvents) {
    constexpr float CARD_X = 160;
    WinView view{.frame = BuildFrame(root, true)};
    Object& body = *view.frame.body;
    // Room for the event tokens at -176 comes from raising what is above them. The stars go up by
    // 35 * 0.6 = 21, from 205 to 226, and the cards by 35 * 1.2 = 42, from -25 to 17.
    const float lift = leavesRoomForEvents ? 35 : 0;
    AddStars(body, stars, 205 + lift * 0.6f);

    Object& cards = body.AddChild("reward_cards", {0, -25 + lift * 1.2f});
    const auto gold =
        AddRewardCard(cards, "gold_card", "icons/coins_2", {}, layout == RewardLayout::GoldOnly ? 0 : -CARD_X);
    view.goldText = gold.amount;
    if (layout == RewardLayout::WithKey) AddRewardCard(cards, "key_card", "icons/key", "1", CARD_X);
    if (layout == RewardLayout::WithRubies) {
        AddRewardCard(cards, "ruby_card", "icons/rubies_1", std::to_string(rubies), CARD_X);
    }
    view.reward = cards.Add<Animator>("level/win_cards");
    view.effectSpark = ui::Sparkles(gold.root, {}, REWARD_CARD);

    Object& combo = ui::Icon(gold.root, "level/combo_4", {-140, 70}, 150).GetObject();
    ui::Label(combo, "gp_combo"_tr, {0, 22}, {108, 36}, ui::Heading(24));
    view.comboText = ui::Label(combo, {}, {0, -14}, {112, 54}, ui::Heading(40, ui::YELLOW));
    view.comboBadge = combo;

    view.parentEvents = body.AddChild("event_tokens", {0, -176});
    AddPiggyBank(body, view);
    ui::KitButton& video = ui::PriceButton(body, "double_gold", "icons/video", {}, {-BUTTON_X, BUTTON_Y}, Tone::Purple);
    // Taking 60 off the width and moving the centre left by 30 keeps the label's left edge in
    // place and frees 60 units on the right for the coin.
    video.label->GetObject().size.x -= 60;
    video.label->GetObject().position.x -= 30;
    ui::Icon(video.face->GetObject(), "icons/coin", {122, 0}, 58);
    view.videoRewardBtn = video;
    view.x2CoinText = video.label;
    // Has no position yet: ShowButtons places it each time, depending on the video offer.
    view.continueBtn = ui::TextButton(body, "continue", "gp_continue"_tr, {});

    for (const auto& hidden : {view.effectSpark, view.comboBadge}) hidden->SetActive(false);
    for (const auto& hidden : {view.videoRewardBtn, view.continueBtn}) SetActive(hidden, false);
    return view;
}

// May be called again after the offer is used up. Continue then moves from 200, beside the video
// button, to the middle at 0, and pops once more.
void WinView::ShowButtons(bool withVideo) const {
    SetActive(videoRewardBtn, withVideo);
    if (withVideo) ui::Animate(videoRewardBtn->GetObject(), "Pop");
    continueBtn->GetObject().At(withVideo ? BUTTON_X : 0, BUTTON_Y).SetActive(true);
    ui::Animate(continueBtn->GetObject(), "Pop");
}

void WinView::AddPassBadge(events::Pass pass, int index) const {
    // Both arrays are indexed by the value of the pass, so they must follow the order of
    // events::Pass and gain an entry with each new pass.
    constexpr std::array TONES{Tone::Teal, Tone::Green, Tone::Purple};
    constexpr std::array TICKETS{"passes/event_pass/ticket", "passes/december_pass/ticket",
                                 "passes/spring_pass/ticket"};
    // Badges stack downward by 140: index 0 is at 200, index 1 at 60 and index 2 at -80.
    Object& badge = frame.body->AddChild("pass_badge", {SIDE_X - 40, 200 - 140 * float(index)});
    ui::Animate(ui::Icon(badge, "effects/rays", {}, 190).GetObject(), "ObjectRotate");
    ui::Icon(ui::Card(badge, {}, {116, 116}, ui::Solid(TONES[int(pass)], 58)), TICKETS[int(pass)], {}, 96);
    Object& text = ui::Label(badge, fmt::format("+{}", events::TICKETS_PER_WIN), {70, -36}, {100, 64}, ui::Heading(48))
                       .GetObject();
    const Tweener tweens(text.Scaled(0));
    constexpr float SWELL_SECONDS = 0.3f, HOLD_SECONDS = 0.3f;
    // The text swells from 0 to 1.5, holds, then settles at 1, which takes 0.3 + 0.3 + 0.3 = 0.9
    // seconds.
    tweens.Scale(text, 1.5f, SWELL_SECONDS).RealTime().Then(tweens.Scale(text, 1, SWELL_SECONDS).Delayed(HOLD_SECONDS));
}

// `withOrange` only makes room: the orange harvest card is built either way and stays hidden until
// a controller activates it.
LoseView BuildLoseView(Object& root, const LevelGoal& goal, const std::string& progress, bool isConditionViolate,
                       bool withOrange) {
    constexpr Vec2 CARD{340, 290};
    LoseView view{.frame = BuildFrame(root, false)};
    Object& content = view.frame.body->AddChild("end_panel_frame");
    view.endPanelFrame = content;
    ui::Label(content, "gp_lose_hint"_tr, {0, withOrange ? 275.f : 245.f}, {760, 100}, ui::Body(38));

    const bool hasCondition = goal.condition != Condition::None;
    // The orange card reaches up to -158 + 62 = -96. Raised to 70, the 290 high cards end at 70 -
    // 145 = -75 and clear it; at 0 they would end at -145 and overlap.
    const float y = withOrange ? 70 : 0;
    // The objective's card is centred when it is alone, and moves left when a condition card needs
    // the right half.
    ui::ItemCard(content, art::IconOf(goal.objectiveType), progress, {hasCondition ? -190.f : 0, y}, CARD);
    if (hasCondition) {
        const auto card =
            ui::ItemCard(content, art::IconOf(goal.condition), art::WordsOf(goal.condition), {190, y}, CARD);
        // The condition is put in words, which need smaller type than a count.
        card.amount.style.size = 32;
        // Half the card less 30 each way is {140, 115}, in the upper right corner. The tick means
        // that the condition was kept.
        Verdict(card.root, CARD / 2 - Vec2{30, 30}, !isConditionViolate);
    }

    view.orange = BuildOrangeView(content, {0, -158});
    view.upgrade =
        ui::PriceButton(content, "upgrade", "icons/upgrade", "gp_upgrade"_tr, {-BUTTON_X, BUTTON_Y}, Tone::Blue);
    view.replay = AddReplayButton(content, BUTTON_Y);
    // The whole content is hidden, buttons included, until the controller shows endPanelFrame.
    content.SetActive(false);
    return view;
}

EventResultView BuildEventResultView(Object& root, bool won, const std::vector<BlockLevel>& block) {
    constexpr float PITCH = 158, BUTTONS = -200;
    EventResultView view{.frame = BuildFrame(root, won, {WINDOW.x, 620})};
    Object& body = *view.frame.body;
    ui::Label(body, won ? "gp_event_won"_tr : "gp_event_lost"_tr, {0, 160}, {760, 100}, ui::Body(40));
    const int count = int(block.size());
    // The line joins the centres of the first and last slots: five levels give 158 * 4 = 632. It
    // is added before the slots so that the medals cover it.
    ui::Card(body, {}, {PITCH * float(count - 1), 30}, ui::Outlined(ui::DEEP_SAND, 15));
    for (int i = 0; i < count; ++i)
        AddBlockLevel(body.AddChild("level_slot", {ui::RowX(i, count, PITCH), 0}), block[i]);

    // `proceed` is set in both cases, but `home` stays empty after a win, so test it before use.
    if (won) {
        view.proceed = ui::TextButton(body, "continue", "gp_continue"_tr, {0, BUTTONS});
    } else {
        view.proceed = AddReplayButton(body, BUTTONS);
        view.home = ui::PriceButton(body, "home", "icons/home", "gp_home"_tr, {-BUTTON_X, BUTTONS}, Tone::Blue);
    }
    return view;
}

}  // namespace level
