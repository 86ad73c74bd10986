/*
 * Works out which pack is on sale and how much of the event is left, from the clock and a few
 * stored integers. No timer runs here: each answer is measured from a stored instant, so it
 * carries over a restart. Buying a pack stores a new instant, and `CurrentOffer` counts its rounds
 * from the latest of these.
 */
#include "passes/barbecue/barbecue.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/data/event_data_controller.h"
#include "core/data/player_classify_controller.h"
#include "core/pref_keys.h"
#include "core/tool_helper.h"
#include "economy/countdown.h"
#include "platform/preferences.h"
#include "services/purchases/products.h"

namespace passes::barbecue {

using platform::Prefs;
namespace pref = core::pref;

namespace {

constexpr int HOUR = 3600;
constexpr Card CARDS[]{{1, 8 * HOUR}, {2, 8 * HOUR}, {3, 8 * HOUR}};
constexpr int PACKS_LEVEL = 3;
constexpr double PERSONAL_SECONDS = 15 * engine::DateTime::SECONDS_PER_DAY;
constexpr const char* FIRST_OFFER_KEY = "FirstTimeOpenBBQEventPackPanel";

double Now() {
    return std::floor(economy::LocalSeconds());
}

/// Instants are stored as integers, which run out in 2068.
int Stamp() {
    // The clamp has to come before the cast, because converting a double outside the range of int
    // is undefined behaviour.
    return int(std::clamp<double>(Now(), INT_MIN, INT_MAX));
}

int StampOnce(const char* key) {
    // Zero means not stamped yet: the first call fixes the instant, and later calls only read it
    // back.
    if (Prefs().GetInt(key) == 0) Prefs().SetInt(key, Stamp());
    return Prefs().GetInt(key);
}

std::string PurchasedKey(const Card& card) {
    return card.PackId() + "_purchased";
}

std::string PurchaseTimeKey(const Card& card) {
    return "TimePurchasePackBBQ" + std::to_string(card.id);
}

const core::BbqEventData& Settings() {
    return core::PlayerClassifyController::Instance().bbqEventData;
}

}  // namespace

std::string Card::PackId() const {
    return services::product::Barbecue(id);
}

bool Card::PackPurchased() const {
    return Prefs().GetInt(PurchasedKey(*this)) == 1;
}

int Card::TimePurchasePack() const {
    return Prefs().GetInt(PurchaseTimeKey(*this));
}

void Card::MarkPurchased() const {
    Prefs().SetInt(PurchasedKey(*this), 1);
    Prefs().SetInt(PurchaseTimeKey(*this), Stamp());
}

std::span<const Card> Cards() {
    return CARDS;
}

bool ArePacksUnlocked() {
    return core::EventDataController::Instance().GetHighestLevel(CHAPTER) >= PACKS_LEVEL;
}

Offer CurrentOffer() {
    int lastPurchase = 0, round = 0;
    for (const Card& card : CARDS) {
        lastPurchase = std::max(lastPurchase, card.TimePurchasePack());
        round += card.timeShow;
    }
    const int firstOffer = StampOnce(FIRST_OFFER_KEY);
    const double elapsed = Now() - (lastPurchase != 0 ? lastPurchase : firstOffer);
    // Rounding down keeps this within the round even if the clock was set back. A round lasts
    // 86400 seconds: an elapsed 100000 gives 13600, and -3600 gives 82800 instead of a negative
    // time.
    const int intoRound = int(elapsed - round * std::floor(elapsed / round));

    int cardEnd = 0;
    // Once the first card is bought, the second moves up to the start of the round and the third
    // follows it. At 30000 seconds the third is on offer for another 27600; from 57600 to 86400
    // there is none. Buying the second or third restarts the round but does not take that card
    // out.
    for (const Card& card : Cards().subspan(CARDS[0].PackPurchased() ? 1 : 0)) {
        cardEnd += card.timeShow;
        if (intoRound < cardEnd) return {&card, cardEnd - intoRound};
    }
    return {nullptr, round - intoRound};
}

bool IsRunning() {
    const core::BbqEventData& event = Settings();
    return Prefs().GetInt(pref::BBQ_EVENT_FINISH) != 1 && event.active && event.IsUnlockLevel() &&
           core::ToolHelper::IsNowBetween(event.timeStart, event.timeEnd);
}

void StampFirstStart() {
    StampOnce(pref::FIRST_TIME_START_BBQ_EVENT);
}

std::optional<double> SecondsLeft() {
    if (!IsRunning()) return std::nullopt;
    // Without a stored start the player's 15 days count from now, so they begin to run down only
    // after `StampFirstStart`.
    const double firstStart = Prefs().GetInt(pref::FIRST_TIME_START_BBQ_EVENT, Stamp());
    const double windowEnd = core::ToolHelper::ToDateTime(Settings().timeEnd).SecondsSince2000();
    // Can be zero or negative, because `IsRunning` checks the event's window but not the player's
    // own 15 days. Callers have to test for more than zero.
    return std::min(windowEnd, firstStart + PERSONAL_SECONDS) - Now();
}

}  // namespace passes::barbecue
