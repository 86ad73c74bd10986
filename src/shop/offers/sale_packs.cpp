/*
 * Keeps the home screen's sale icons in step with the rotation, and decides which offer pops up by
 * itself. SaleSchedule picks the pack; reloadSale stores it with its end time, from which the
 * icon's countdown is drawn and the panel is opened. Opening times kept in the preferences space
 * out the popups, for the starter offer and the sale pack separately. A purchase marks the pack as
 * bought and then reloads, so that the icons move on.
 */
#include "shop/offers/sale_packs.h"

#include "core/data/data_controller.h"
#include "core/data/player_classify_controller.h"
#include "economy/countdown.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "shop/offers/starter_pack.h"

namespace shop {

using namespace engine::literals;
using core::PlayerClassifyController;
using platform::Prefs;

namespace {

constexpr const char* OPENED_KEY = "pack_timestamp";
/// An offer pops up again after the first of these when the moment suits it, and after the second in any case.
constexpr float SHORTEST_REST = 6 * HOUR, LONGEST_REST = 12 * HOUR;
// Written as year, month and day run together, to compare with DateNumber; the comparison is
// strict, so sales begin on 6 January 2021.
constexpr int LAST_DAY_WITHOUT_SALES = 2021'01'05;
constexpr int WINS_FOR_OFFER = 3, LOSSES_FOR_OFFER = 3;

/// -1 for a player who gets no sale packs.
int PlayersTier() {
    // Class 1 becomes tier 0 and class 3 tier 2, while class 0 gives the -1 that callers test for.
    return PlayerClassifyController::Instance().GetPlayerClassifyLevelForPack() - 1;
}

float SecondsSince(const char* key) {
    return UtcStamp() - Prefs().GetFloat(key);
}

bool IsDue(const char* key) {
    // The moment suits after enough wins, enough losses or with no energy left. Eight hours after
    // the last opening, an offer is due for such a player, but another has to wait until twelve
    // have passed.
    const bool suits = PacksLogicController::CheckWinLoseOpenCondition() || core::Data().Energy() <= 0;
    return SecondsSince(key) > (suits ? SHORTEST_REST : LONGEST_REST);
}

engine::TimeSpan TimeLeft(double endTime) {
    return engine::TimeSpan(endTime - economy::UtcSeconds());
}

}  // namespace

void PacksLogicController::OnCreate() {
    const auto addIcon = [this](const char* name, const char* picture, ui::Tone tone) -> ui::KitButton& {
        engine::Object& slot = economy::Home().AddButtonSlot(core::HomeSlot::SalePack);
        ui::KitButton& button = ui::FeatureButton(slot, name, picture, "sale_button"_tr, tone).button;
        button.onClick.Connect(*this, [this] { OnClickOpenPackPanel(); });
        return button;
    };
    originIcon = addIcon("sale_pack", "shop/sale_tag", ui::Tone::Pink);
    saleIcon = addIcon("hot_sale_pack", "shop/hot_sale_tag", ui::Tone::Red);
    // Has to follow the creation of both icons, since it switches them and writes to their labels.
    reloadSale();
    economy::EverySecond(*this, [this] { ShowCountdown(); });
}

void PacksLogicController::reloadSale() {
    const bool isOn = platform::LocalNow().DateNumber() > LAST_DAY_WITHOUT_SALES &&
                      PlayerClassifyController::Instance().salePackData.isactive && PlayersTier() >= 0;
    // Advance also writes showing times to the preferences, so it is called only when sales are on
    // and the tier is valid.
    const std::optional<SaleOffer> offer = isOn ? SaleSchedule(PlayersTier()).Advance() : std::nullopt;
    engine::SetActive(originIcon, offer && offer->originIcon);
    engine::SetActive(saleIcon, offer && offer->saleIcon);
    if (!offer) return;
    activePack = offer->pack;
    endTime = activePack->EndTime();
    // An earlier reload may have left a countdown on this label, so the plain caption is restored
    // before the countdown's place is chosen.
    originIcon->label->Set("sale_button"_tr);
    // When both icons are on, the countdown goes to the sale icon and the origin icon keeps its
    // caption.
    countDownText = (offer->saleIcon ? saleIcon : originIcon)->label;
    ShowCountdown();
}

void PacksLogicController::ShowCountdown() {
    // No label has been chosen until the first reload that finds an offer, yet the timer is
    // already running.
    if (!countDownText) return;
    const engine::TimeSpan left = TimeLeft(endTime);
    countDownText->Set(left.hours > 0 ? fmt::format("{}h {}m ", left.hours, left.minutes)
                                      : fmt::format("{}m {}s", left.minutes, left.seconds));
}

void PacksLogicController::OnClickOpenPackPanel() {
    if (PlayersTier() < 0) return;
    if (!activePack) reloadSale();  // the level just won has made the player eligible
    // Taps on the icon and automatic popups both pass here, so opening the panel by hand also
    // postpones the next popup.
    Prefs().SetFloat(OPENED_KEY, UtcStamp());
    // If the reload found nothing either, the panel falls back to the origin pack of the player's
    // tier.
    OfferPanel::Spawn<PackPanelController>("sale_panel", activePack.value_or(SalePack{PlayersTier()}));
}

bool PacksLogicController::CheckWinLoseOpenCondition() {
    const auto& player = PlayerClassifyController::Instance();
    return player.winCount >= WINS_FOR_OFFER || player.loseCount >= LOSSES_FOR_OFFER;
}

PacksLogicController::Due PacksLogicController::DueOffer() const {
    // A starter offer that can be shown and has rested six hours takes the turn, even if it is not
    // yet due. Opened eight hours ago with no suitable moment, it yields Nothing and the sale pack
    // is not tried; opened four hours ago, it leaves the turn to the sale pack.
    if (StarterPackController::CanDisplayPack() && SecondsSince(StarterPackController::OPENED_KEY) > SHORTEST_REST) {
        return IsDue(StarterPackController::OPENED_KEY) ? Due::Starter : Due::Nothing;
    }
    return PlayersTier() >= 0 && IsDue(OPENED_KEY) ? Due::Sale : Due::Nothing;
}

void PacksLogicController::CheckAndOpenPackPanel() {
    // Decided once, before anything opens, because opening stamps the very times that DueOffer
    // reads.
    const Due due = DueOffer();
    if (due == Due::Starter) StarterPackController::Instance().OnClickOpenPanel();
    if (due == Due::Sale) OnClickOpenPackPanel();
}

void PackPanelController::OnCreate() {
    constexpr ui::Tone RIBBONS[] = {ui::Tone::Purple, ui::Tone::Orange, ui::Tone::Red};
    const OfferLook look{.title = engine::Caption::Key(fmt::format("sale_title_{}", int(pack.kind))),
                         .pitch = "sale_pitch"_tr,
                         .picture = fmt::format("icons/rubies_{}", pack.RubyPackNumber()),
                         .sticker = "offer_percent_off"_tr.With(pack.PercentOff()),
                         .ribbon = RIBBONS[pack.kind],
                         .frame = ui::Tone::Pink};
    // The price shown for comparison is that of the plain ruby pack with the same number: tier 1
    // is set against ruby pack 4.
    view = BuildOfferView(GetObject(), look, goods, pack.Id(), services::product::Id("ruby", pack.RubyPackNumber()));
    view.close->onClick.Connect(*this, [this] { OnHide(); });
    view.buy->onPurchaseComplete.Connect(*this, [this] { OnClickBuy(); });

    const double endTime = pack.EndTime();
    // A pack whose showing has already ended, as the fallback pack's may have, is offered without
    // the clock.
    view.countDownImg->SetActive(endTime > UtcStamp());
    economy::EverySecond(*this, [this, endTime] {
        const engine::TimeSpan left = TimeLeft(endTime);
        const std::string hours = left.hours > 0 ? fmt::format("{}h ", left.hours) : "";
        view.countDownText->Set(fmt::format("{}{}m {}s</color>", hours, left.minutes, left.seconds));
    });
    Open();
}

void PackPanelController::OnClickBuy() {
    // Must come before reloadSale, whose schedule reads the bought flags to choose the next pack.
    SaleSchedule::MarkBought(pack);
    LogGoods("reward_panel", goods);
    if (goods.ruby > 0) LogBoughtRubies(goods.ruby);
    // Evaluated while the panel may still be open; after Close the chain would no longer be passed
    // on.
    HandOver(goods, UnlessClosed(ContinueChain));
    Close();
    PacksLogicController::Instance().reloadSale();
}

void PackPanelController::OnHide() {
    if (Close()) ContinueChain();
}

}  // namespace shop
