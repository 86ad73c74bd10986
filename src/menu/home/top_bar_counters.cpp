/*
 * Rolls the gold and ruby numbers and sends props flying to their icons. An Increase call for gold
 * or rubies notes the balance as the starting point, IEFly then launches one prop per share, and
 * each prop that lands adds its share to the counter's target and restarts the roll. OnUpdate
 * advances both rolls, and a finished roll shows the real balance, whatever the shares added up
 * to. Balance changes without props roll too, through OnDataChange, which holds back while props
 * are still being launched.
 */
#include "menu/home/top_bar_counters.h"

#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/data/saturating.h"
#include "engine/engine.h"

namespace menu {

using namespace engine;

namespace {

constexpr int COIN_PROPS = 5;
constexpr int MAX_GEM_PROPS = 10;
constexpr int ITEM_PROPS = 5;
constexpr Vec2 PROP_SIZE{76, 76};
constexpr float ROLL_SECONDS = 0.1f;
// The square root of the elapsed time times this rate reaches 1 after about 0.09 seconds, just
// inside ROLL_SECONDS. After 0.025 seconds the roll is already half done.
constexpr float ROLL_RATE = 3.34f;
constexpr float ICON_SWELL = 1.25f;

}  // namespace

std::vector<int> SharesOf(int total, int props) {
    // Without props there is nothing to divide by, and no last share to add the rest to.
    if (props <= 0) return {};
    std::vector<int> shares(props, total / props);
    // 23 over 5 props gives 4, 4, 4, 4, 7, and 3 over 5 gives 0, 0, 0, 0, 3.
    shares.back() += total % props;
    return shares;
}

void TopBarCounters::Counter::Show(int value) const {
    view.text->Set(value);
    if (mirror) mirror->Set(value);
}

void TopBarCounters::Counter::RollTo(int value) {
    target = value;
    timeStamp = Time().game;
    isRolling = true;
}

void TopBarCounters::Counter::Advance(int balance) {
    if (!isRolling) return;
    const auto elapsed = float(Time().game - timeStamp);
    isRolling = elapsed < ROLL_SECONDS;
    const float progress = isRolling ? std::min(std::sqrt(elapsed) * ROLL_RATE, 1.f) : 1.f;
    // The difference is taken in double, as two distant int values could overflow.
    Show(isRolling ? int(from + double(progress) * (double(target) - from)) : balance);
    view.icon->Scaled(Lerp(ICON_SWELL, 1, progress));
}

void TopBarCounters::OnCreate() {
    gold.from = gold.target = core::Data().Gold();
    ruby.from = ruby.target = core::Data().Ruby();
    gold.Show(gold.target);
    ruby.Show(ruby.target);
    core::Data().onDataChange.Connect(*this, [this] { OnDataChange(); });
}

void TopBarCounters::MirrorGoldIn(Text& text) {
    gold.mirror = text;
    gold.Show(core::Data().Gold());
}

void TopBarCounters::OnUpdate() {
    gold.Advance(core::Data().Gold());
    ruby.Advance(core::Data().Ruby());
}

void TopBarCounters::OnDataChange() {
    // The props on their way bring the number up themselves, and a roll now would run ahead of
    // them. IEFly asks again later.
    if (spawningFlights > 0) return;
    if (gold.target != core::Data().Gold()) gold.RollTo(core::Data().Gold());
    if (ruby.target != core::Data().Ruby()) ruby.RollTo(core::Data().Ruby());
}

void TopBarCounters::IncreaseCoin(Vec2 spawnPos, int totalGold) {
    // The count climbs from the balance read here, so the credit has to come after this call.
    gold.from = gold.target = core::Data().Gold();
    Start(IEFly({.prop = "icons/coin",
                 .from = spawnPos,
                 .icon = gold.view.icon,
                 .shares = SharesOf(totalGold, COIN_PROPS),
                 .counter = &gold,
                 .spacing = 0.06f,
                 .scatter = 1.5f * UNIT,
                 .inwardSeconds = 0.25f}));
}

void TopBarCounters::IncreaseGem(Vec2 spawnPos, int totalGem) {
    if (totalGem <= 0) return;
    ruby.from = ruby.target = core::Data().Ruby();
    Start(IEFly({.prop = "icons/ruby",
                 .from = spawnPos,
                 .icon = ruby.view.icon,
                 .shares = SharesOf(totalGem, std::min(totalGem, MAX_GEM_PROPS)),
                 .counter = &ruby}));
}

void TopBarCounters::IncreaseItem(Vec2 spawnPos, Object& shopIcon) {
    Start(IEFly({.prop = "icons/gift",
                 .from = spawnPos,
                 .icon = shopIcon,
                 .shares = SharesOf(0, ITEM_PROPS),
                 .outwardSeconds = 0.25f}));
}

void TopBarCounters::IncreaseEvent(Vec2 spawnPos, int count, const std::string& prop, Object& icon) {
    Start(IEFly({.prop = prop, .from = spawnPos, .icon = icon, .shares = SharesOf(0, count), .rings = false}));
}

Sequence TopBarCounters::IEFly(Flight flight) {
    // A count and not a flag, since flights may overlap and the first to end must not release the
    // other.
    ++spawningFlights;
    for (const int share : flight.shares) {
        Launch(flight, share);
        co_await Seconds(flight.spacing);
    }
    --spawningFlights;

    // A balance that changed meanwhile, with no props of its own on the way, would otherwise never show.
    After(flight.outwardSeconds + flight.inwardSeconds, [this] { OnDataChange(); });
}

void TopBarCounters::Launch(const Flight& flight, int share) {
    // A share without an icon never lands. The OnDataChange at the end of the flight makes up for
    // it.
    if (!flight.icon) return;
    Object& prop = GetObject().AddChild("prop", {}, PROP_SIZE);
    prop.Add<Image>(flight.prop);
    prop.SetWorldPosition(flight.from);

    const Vec2 aside{Random().Range(-flight.scatter, flight.scatter), Random().Range(-flight.scatter, flight.scatter)};
    Tweens()
        .MoveWorld(prop, flight.from + aside, flight.outwardSeconds)
        .Eased(Ease::OutQuint)
        .Then(Tweens().MoveWorld(prop, flight.icon->WorldPosition(), flight.inwardSeconds).Eased(Ease::InQuad))
        .OnComplete([landed = Ref<Object>(prop), counter = flight.counter, rings = flight.rings, share] {
            if (rings) core::PlaySfx("coin");
            if (counter) counter->RollTo(core::SaturatedSum(counter->target, share));
            landed->Destroy();
        });
}

}  // namespace menu
