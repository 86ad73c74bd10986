/*
 * Puts the save into the state of a running event without playing up to it. Joining works from a
 * table: the event's name picks a row, and the row says which preferences to write. The ranking
 * and the spin event are set through their own controllers, whose calls must surround or follow
 * the new values. Nearly all the state is in the preferences, shared with the game under the same
 * keys.
 */
#include "core/data/player_classify_controller.h"
#include "core/pref_keys.h"
#include "events/common/event_clock.h"
#include "events/spin/spin_event_controller.h"
#include "events/super_chef/data_super_chef_list_name.h"
#include "platform/preferences.h"
#include "playtest/progress.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using platform::Prefs;
namespace pref = core::pref;

// In seconds, 12 * 60 * 60, the unit in which spans are added to the event clock.
constexpr int HALF_A_DAY = 43'200;

/// The marks of a player who has joined an event, in the order of the rotation.
struct EventMarks {
    const char* name;
    // The preference that takes the moment of joining.
    const char* start;
    // The preference for the player's own deadline, or null for an event that stores none.
    const char* personalEnd;
    // The length of the player's own run, read only when personalEnd is set; the dice event
    // therefore leaves it at 0.
    int span;
    // Further preferences to set, such as tips already seen.
    std::vector<std::pair<const char*, int>> values;
};

// The position of a row is written to the save as the current event, so rows must keep the order
// of the rotation. Moving or inserting one would start the wrong event.
const EventMarks EVENTS[]{
    {"chef", "TimeStartSuperChefEvent", "spc_hash", events::TWO_DAYS, {{pref::HAS_SHOW_SUPER_CHEF, 1}}},
    {"dice", "TimeStartDiceEvent", nullptr, 0, {{pref::HAS_SHOW_DICE_EVENT, 1}, {"DiceEventSecondTutorialShowed", 1}}},
    {"orange",
     "TimeStartOrangeHarvestEvent",
     "oh_hash",
     HALF_A_DAY,
     {{pref::HAS_SHOW_ORANGE_HARVEST, 1}, {pref::OH_COUNT_LEVEL_LOSE, 3}}},
    {"heart",
     "TimeStartCollectHeartEvent",
     "ch_hash",
     events::TWO_DAYS,
     {{pref::HAS_SHOW_COLLECT_HEART, 1}, {"HasOpenCollectHeartFirst", 1}}},
    {"puzzle", "TimeStartCollectPuzzleEvent", "pz_hash", events::TWO_DAYS, {{pref::HAS_SHOW_COLLECT_PUZZLE, 1}}},
};

const Command JOIN_EVENT("join event", "chef|dice|orange|heart|puzzle",
                         "set-up: it is that event's turn, and the player has just joined it and seen its tips",
                         [](Driver&, Arguments& arguments) {
                             const std::string name = arguments.Word();
                             // The projection compares the std::string with each name by its
                             // characters, not by pointer.
                             const auto event = std::ranges::find(EVENTS, name, &EventMarks::name);
                             // An unknown name ends the command before any preference changes.
                             if (event == std::end(EVENTS)) throw ScriptError("there is no such event");
                             EnsureLoaded();
                             Prefs().SetInt("FirstTimeStartEvent2Day", 1);
                             // The distance from the start of the table is the event's number:
                             // "chef" gives 0 and "heart" gives 3.
                             Prefs().SetInt(pref::CURRENT_EVENT_2_DAY, int(event - EVENTS));
                             Prefs().SetInt(event->start, events::NowStamp());
                             // Without this test the dice event would pass a null key.
                             if (event->personalEnd)
                                 events::StoreInstant(event->personalEnd, events::Now() + event->span);
                             for (const auto& [key, value] : event->values) Prefs().SetInt(key, value);
                             WriteSaveNow();
                         });

const Command POINTS("points", "N", "set-up: the player's points in the ranking rise to that, as after a win",
                     [](Driver&, Arguments& arguments) {
                         auto& ranking = events::DataSuperChefListName::Instance();
                         // The ranking is first brought up to date with the old points, and only
                         // then do the new ones go in for UpdateRank to place.
                         ranking.CheckUpdateRank();
                         Prefs().SetInt(pref::POINT_USER, arguments.Int());
                         ranking.UpdateRank();
                     });

const Command OPEN_SPIN_EVENT("open spin event", "SECONDS",
                              "set-up: on the home screen, gives the spin event a run that long",
                              [](Driver&, Arguments& arguments) {
                                  // A reference, so the fields below change the controller's own
                                  // data and not a copy.
                                  core::SpinEventData& record =
                                      core::PlayerClassifyController::Instance().spinEventData;
                                  record.active = true;
                                  record.timeStart = "2020/01/01";
                                  record.timeEnd = "2060/01/01";
                                  record.eventTime = arguments.Int();
                                  // Init comes last, after the whole record is filled in, so that
                                  // it starts from these values.
                                  engine::Ref(engine::Find<events::SpinEventController>())->Init();
                              });

}  // namespace
}  // namespace playtest
