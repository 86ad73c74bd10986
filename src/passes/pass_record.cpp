/*
 * Describes the three passes as data, so that the same rules, panels and shop tiles serve them
 * all. A record gives a pass its stores, its product, its look, and the preference keys under
 * which its progress is saved. Pass keeps a pointer to its record and the home screen finds a
 * controller by the record's address, so these objects must live as long as the program and not be
 * copied.
 */
#include "passes/pass_record.h"

#include "core/live/event_stores.h"
#include "core/pref_keys.h"
#include "events/reward_names.h"
#include "services/analytics/api_controller.h"
#include "services/purchases/products.h"

namespace passes {
namespace {

namespace pref = core::pref;
using engine::Color;
using services::PassFamily;

// The records keep this function and not its result, so a store is fetched when a rule asks for it
// and not while the globals are being set up. It also hides the store's own type behind the common
// base.
template <class Store>
const core::LiveEventStore& Settings() {
    return Store::Instance();
}

template <class Store>
const core::PassTrackStore& Track() {
    return Store::Instance();
}

// The first act of a list is the one that the gold pass window shows, so the order matters.
constexpr MascotAct BEAR[]{{"idle 1", 5}, {"idle 2", 5}, {"idle 3", 5}, {"lifted ball", 5}, {"Cup drop", 2.67f, false}};
constexpr MascotAct SNOWMAN[]{{"smile", 5}, {"idle", 5}, {"smile 2", 5.67f}};
constexpr MascotAct RABBIT[]{{"idle", 5}, {"catch", 2.167f, false}, {"juggle", 5}};

}  // namespace

// The keys name saved progress, and changing one would lose it for current players. The status
// keys are prefixes to which the level is added: the free reward of level 4 is saved under
// "free_item_status_4".
const PassRecord EVENT_PASS{
    .family = PassFamily::EventPass,
    .name = "event_pass",
    .shortName = "Pass",
    .slot = core::HomeSlot::EventPass,
    .settings = Settings<core::EventPassDataController>,
    .track = Track<core::ItemEventPassDataController>,
    .rewardNames = events::EVENT_PASS_NAMES,
    .goldPassProduct = services::product::GOLD_PASS,
    .clickSource = "button_active",
    .keys = {.introduced = pref::HAS_SHOW_EVENT_PASS,
             .personalEnd = "ep_hash",
             .tickets = pref::EP_COUNT_LEVEL_PLAY,
             .done = pref::EP_DONE_EVENT,
             .endedForShop = pref::EP_SET_ACTIVE_FALSE,
             .tutorialStep = "ep_FirstTutorial",
             .bought = pref::EP_BUY_PACK,
             .freeStatus = "free_item_status_",
             .paidStatus = "vip_item_status_",
             .unlockPlayed = "ep_PassRw_",
             .shownLevel = pref::EP_LEVEL_REWARD,
             .barFilled = pref::REWARD_FIRSTLY,
             .trackComplete = pref::EP_TRACK_COMPLETE,
             .energyRevert = pref::EP_ENERGY_REVERT},
    .look = {ui::Tone::Blue, Color::Hex(0xbfe3fa), BEAR},
};

// The level keys carry a prefix of their own, so level 4 here is "cn_free_item_status_4" and does
// not meet the event pass's. The product serves both the buy button and the settling of untaken
// payments.
const PassRecord DECEMBER_PASS{
    .family = PassFamily::ChristmasNight,
    .name = "december_pass",
    .shortName = "Winter",
    .slot = core::HomeSlot::ChristmasNight,
    .settings = Settings<core::ChristmasNightDataController>,
    .track = Track<core::ItemChristmasNightDataController>,
    .rewardNames = events::CHRISTMAS_NIGHT_NAMES,
    .goldPassProduct = services::product::DECEMBER_GOLD_PASS,
    .clickSource = "cn_button_active",
    .keys = {.introduced = pref::HAS_SHOW_CHRISTMAS_NIGHT,
             .personalEnd = "cn_hash",
             .tickets = pref::CN_COUNT_LEVEL_PLAY,
             .done = pref::CN_DONE_EVENT,
             .endedForShop = pref::CN_SET_ACTIVE_FALSE,
             .tutorialStep = "cn_FirstTutorial",
             .bought = pref::CN_BUY_PACK,
             .freeStatus = "cn_free_item_status_",
             .paidStatus = "cn_vip_item_status_",
             .unlockPlayed = "cn_PassRw_",
             .shownLevel = pref::CN_LEVEL_REWARD,
             .barFilled = pref::REWARD_FIRSTLY,
             .trackComplete = pref::CN_TRACK_COMPLETE,
             .energyRevert = pref::CN_ENERGY_REVERT},
    .look = {ui::Tone::Red, Color::Hex(0xc9d6f4), SNOWMAN},
    .clearsLocksWhenComplete = true,
};

// The name is also the stem of other names: "spring_pass" leads to the button "spring_pass_new",
// the caption "spring_pass_intro" and the figure "passes/spring_pass", so a new name has to be
// carried over to the captions and pictures. Since only first wins count, ShowsTickets turns down
// a repeated win.
const PassRecord SPRING_PASS{
    .family = PassFamily::EasterEP,
    .name = "spring_pass",
    .shortName = "Spring",
    .slot = core::HomeSlot::EasterPass,
    .settings = Settings<core::EasterEPDataController>,
    .track = Track<core::ItemEasterEPDataController>,
    .rewardNames = events::EASTER_PASS_NAMES,
    .goldPassProduct = services::product::SPRING_GOLD_PASS,
    .clickSource = "et_button_active",
    .keys = {.introduced = pref::HAS_SHOW_EASTER_EP,
             .personalEnd = "et_hash",
             .tickets = pref::ET_COUNT_LEVEL_PLAY,
             .done = pref::ET_DONE_EVENT,
             .endedForShop = pref::ET_SET_ACTIVE_FALSE,
             .tutorialStep = "et_FirstTutorial",
             .bought = pref::ET_BUY_PACK,
             .freeStatus = "et_free_item_status_",
             .paidStatus = "et_vip_item_status_",
             .unlockPlayed = "et_PassRw_",
             .shownLevel = pref::ET_LEVEL_REWARD,
             .barFilled = "RewardFirstly_Easter",
             .trackComplete = pref::ET_TRACK_COMPLETE,
             .energyRevert = pref::ET_ENERGY_REVERT},
    .look = {ui::Tone::Pink, Color::Hex(0xcdeeb0), RABBIT},
    .countsFirstWinsOnly = true,
    .countsOwnSeconds = true,
    .clearsLocksWhenComplete = true,
};

}  // namespace passes
