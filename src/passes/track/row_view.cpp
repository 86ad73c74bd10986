/*
 * Builds the objects of a row and keeps references to the parts that change later. BuildLevelRow
 * puts together a milestone on the rail, a free and a paid card, the gold padlock, the level lock
 * and two tooltips, while BuildChestRow fills only the paid half of RowView. The builders set no
 * reward state: ItemEventPassController does that afterwards, through RewardCardView::Show and the
 * references. Sizes and places are relative to the middle of the cell, with the paid card above
 * the rail and the free one below.
 */
#include "passes/track/row_view.h"

#include "engine/rig.h"
#include "passes/pass.h"

namespace passes {

using namespace engine;
using ui::Tone;

namespace {

constexpr Vec2 CARD{232, 222};
constexpr float PAID_Y = 186, FREE_Y = -168;
constexpr Vec2 CLAIM_BUTTON{196, 70};
constexpr float RAIL_HEIGHT = 22;
constexpr const char* LOCK_STATES = "passes/lock";

// Needs view.card to be set. Both parts hang on the card and not on its contents, so they stay
// apart from what Show greys.
void AddGlowAndTick(RewardCardView& view, Vec2 tickAt) {
    Object& root = view.card->GetObject();
    view.glow = ui::Card(root, {}, root.size + Vec2{22, 22}, ui::Flat(WHITE, 40));
    // Moves the glow behind the contents. It is 22 larger than the card each way, so a rim of 11
    // shows on every side.
    view.glow->SetSiblingIndex(0);
    view.tick = ui::Card(root, tickAt, {72, 72}, ui::Solid(Tone::Green, 36));
    ui::Icon(*view.tick, "icons/tick", {}, 52);
}

void AddTooltip(RewardCardView& view, Object& cell, float y, ui::Tail tail) {
    Text& label = ui::SpeechBubble(cell, {}, {0, y}, {284, 140}, tail);
    label.style.size = 28;
    // The component goes on the label's parent, the bubble, so hiding it takes away the bubble
    // with the text.
    view.tooltip = label.GetObject().Parent()->Add<ToolTipForEventPass>(label);
}

RewardCardView BuildCard(Object& cell, Side side, int level) {
    const bool isPaid = side == Side::Paid;
    const std::string name = fmt::format("{}_{}", isPaid ? "paid" : "free", level);
    const Vec2 at{0, isPaid ? PAID_Y : FREE_Y};

    RewardCardView view{.card = ui::BareButton(cell, "reward_" + name, at, CARD)};
    Object& contents = ui::Card(view.card->GetObject(), {}, CARD, ui::Solid(isPaid ? Tone::Gold : Tone::Wood, 32));
    view.contents = contents;
    ui::Card(contents, {}, CARD - Vec2{22, 22}, ui::Flat(ui::CREAM, 22));
    // The first paid reward gets three icons and leaves amount null, which ShowItems and Show both
    // check.
    if (isPaid && level == 0) {
        for (const Vec2 place : {Vec2{-52, 46}, Vec2{52, 46}, Vec2{0, -36}}) {
            view.icons.push_back(ui::Icon(ui::Card(contents, place, {96, 96}, ui::Flat(ui::SAND, 48)), "", {}, 92));
        }
    } else {
        view.icons.push_back(ui::Icon(contents, "", {0, 30}, 128));
        view.amount = ui::Label(contents, {}, {0, -52}, {200, 60}, ui::Heading(44));
    }
    AddGlowAndTick(view, {92, -84});
    // A child of the cell, not of the card. Its centre is 108 below that of a card with a half
    // height of 111, so it straddles the lower edge.
    view.claim = ui::TextButton(cell, "claim_" + name, "pass_claim"_tr, at + Vec2{0, -108}, Tone::Green, CLAIM_BUTTON);
    return view;
}

// The animator sits on the holder, so playing or hiding it concerns all that the holder contains,
// for a level lock the veil as well.
Animator& AddPadlock(Object& holder, Vec2 at, float size) {
    Object& padlock = holder.AddChild("Padlock", at);
    ui::Icon(padlock, "passes/shackle", {0, size * 0.25f}, size).GetObject().Named("Shackle");
    ui::Icon(padlock, "passes/padlock", {0, size * -0.15f}, size);
    return holder.Add<Animator>(LOCK_STATES);
}

/// Returns the part that shows once the level is reached.
Object& AddMilestone(Object& cell, Tone tone, int level) {
    const auto draw = [&](Object& parent, Tone shade, Color rail) {
        // One unit wider than the cell, so that the pieces of neighbouring rows overlap and leave
        // no gap in the rail.
        ui::Card(parent, {}, {cell.size.x + 1, RAIL_HEIGHT}, ui::Flat(rail));
        ui::Card(parent, {}, {84, 84}, ui::Solid(shade, 42));
    };
    // The grey version is always there. The coloured one lies over it in its own object, so
    // switching that object off brings the grey back. The star or number is added after both and
    // shows in either state.
    draw(cell, Tone::Grey, Color::Hex(0xa67c5b));
    Object& reached = cell.AddChild("Reached");
    draw(reached, tone, ui::ShadesOf(tone).light);
    if (level == 0) {
        ui::Icon(cell, "icons/star", {0, 2}, 60);
    } else {
        ui::Label(cell, std::to_string(level), {}, {76, 60}, ui::Heading(42));
    }
    return reached;
}

}  // namespace

void ToolTipForEventPass::OnCreate() {
    GetObject().SetActive(false);
    GetInput().onAnyPress.Connect(*this, [this](Vec2) { GetObject().SetActive(false); });
}

void ToolTipForEventPass::Show(Caption text) {
    label->Set(std::move(text));
    GetObject().SetActive(true);
    Tweens().Punch(GetObject(), 0.08f).RealTime();
}

// With both flags false the card is plain, as for a reward still locked. Each part is set both
// ways, so the call can be repeated after any change.
void RewardCardView::Show(bool isClaimable, bool isClaimed) const {
    SetActive(claim, isClaimable);
    glow->SetActive(isClaimable);
    tick->SetActive(isClaimed);
    contents->greyed = isClaimed;
    if (amount) amount->GetObject().alpha = isClaimed ? 0.5f : 1;
}

RowView BuildLevelRow(Object& cell, const PassRecord& record, int level) {
    RowView view{.reached = AddMilestone(cell, record.look.tone, level)};
    view.free = BuildCard(cell, Side::Free, level);
    view.paid = BuildCard(cell, Side::Paid, level);
    view.goLockedVip = AddPadlock(cell.AddChild("GoldLock"), {104, PAID_Y + 84}, 76);

    // Added after the cards so that the veil lies over them. It stays hidden until ShowLock.
    Object& overlay = cell.AddChild(fmt::format("lock_{}", level), {}, cell.size);
    ui::Card(overlay, {}, cell.size - Vec2{14, 10}, ui::Flat(ui::INK.Faded(0.3f), 30)).Named("Veil");
    view.goLockReward = AddPadlock(overlay, {0, 8}, 124);
    overlay.SetActive(false);

    // The bubbles sit between the cards. The free one spans -40 to 100 and points down to a card
    // whose top is at -57; the paid one spans -80 to 60 and points up to a card whose bottom is at
    // 75.
    AddTooltip(view.free, cell, 30, ui::Tail::Down);
    AddTooltip(view.paid, cell, -10, ui::Tail::Up);
    return view;
}

RowView BuildChestRow(Object& cell, const PassRecord& record) {
    const Vec2 size = cell.size - Vec2{30, 36};
    RowView view{.paid = {.card = ui::BareButton(cell, "reward_chest", {}, size)}};
    Object& contents = ui::Card(view.paid.card->GetObject(), {}, size, ui::Solid(Tone::Purple, 34));
    view.paid.contents = contents;
    // The chest has no piece of rail, so sparkles serve as its reached part.
    view.reached = ui::Sparkles(contents, {0, 50}, {220, 260});
    ui::Rays(contents, {0, 50}, 270);
    ui::Label(contents, "pass_chest"_tr, {0, 220}, {236, 110}, ui::Heading(40, ui::YELLOW));
    ui::Animate(ui::Icon(contents, record.Picture("chest"), {0, 50}, 240).GetObject(), "Wiggle");
    ui::Counter(contents, "icons/ruby", "50-400", {12, -120}, {210, 60});
    AddGlowAndTick(view.paid, {0, -226});

    // The two buttons share one place, and the tick sits there too. SetupData hides the buy button
    // once the pass is bought, and the tick shows after the claim button has gone.
    constexpr Vec2 BUTTON_AT{0, -226}, BUTTON{224, 86};
    view.paid.claim = ui::TextButton(cell, "claim_chest", "pass_claim"_tr, BUTTON_AT, Tone::Green, BUTTON);
    view.btnBuyGoldPass = ui::TextButton(cell, "chest_gold_pass", "pass_activate"_tr, BUTTON_AT, Tone::Gold, BUTTON);
    view.goLockedVip = AddPadlock(cell.AddChild("GoldLock"), {84, -30}, 84);
    AddTooltip(view.paid, cell, 226, ui::Tail::Down);
    return view;
}

}  // namespace passes
