/*
 * Turns the loaded save into that of a player who has got as far as a given level, by writing the
 * game's data directly instead of playing. It goes through the chapters in order, setting keys,
 * met ingredients, restaurant rewards and upgrades, then refreshes the figures that depend on
 * them. Registered steps run after that, and the write to disk comes last so that it includes
 * their changes.
 */
#include "playtest/progress.h"

#include "core/data/data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/data/player_classify_controller.h"
#include "core/pref_keys.h"
#include "engine/string_tools.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "playtest/driver.h"

namespace playtest {
namespace {

using core::Data;
using platform::Prefs;

// Steps register from constructors of objects that may be global in other source files, where
// initialization order is unspecified. A static inside a function exists by the first call,
// whichever file comes first.
std::vector<void (*)(core::LevelId)>& Steps() {
    static std::vector<void (*)(core::LevelId)> steps;
    return steps;
}

void EarnKeys(int chapter, int lastLevel) {
    core::GameData& save = Data().GetGameData();
    for (int level = 1; level <= lastLevel; ++level) {
        const int key = core::LevelDataController::Instance().GetLevelData(chapter, level)->key;
        // Taking the larger value means that progress is only ever raised: a stored 3 stays 3 when
        // the level's key is 1.
        save.SetLevelState(chapter, level, std::max(key, save.GetLevelState(chapter, level)));
    }
}

void BuyRecommendedUpgrades(const core::RestaurantData& restaurant) {
    core::GameData& save = Data().GetGameData();
    for (const std::string& entry : engine::Split(restaurant.shopUpgradeProgress, '-')) {
        const auto upgrade = core::LevelId::Parse(entry);  // the same "number_number" form
        if (!upgrade) continue;
        const auto [id, level] = *upgrade;
        restaurant.IsMachineId(id) ? save.SetMachineState(id, level) : save.SetIngredientState(id, level);
    }
}

/// So that the ingredients of the levels played are not greeted as new.
void MeetIngredients(const core::RestaurantData& restaurant, int lastLevel) {
    // Left changed on return; SetProgress puts the shown chapter back after its loop.
    Data().currentChapter = restaurant.id;
    for (const core::IngredientData& ingredient : restaurant.ingredients) {
        // The result is dropped: the call is made for its effect on the data.
        if (ingredient.IsUnlocked(lastLevel)) Data().IsIngredientUnlocked(ingredient.id, lastLevel);
    }
    Data().DataUpgrade().ResetData();
}

}  // namespace

void EnsureLoaded() {
    if (Data().IsLoaded()) return;
    Require(Data().LoadLocalData(), "the save cannot be opened");
    Data().PrepareServices();
}

void SetProgress(core::LevelId last) {
    EnsureLoaded();
    Require(Data().GetRestaurantById(last.chapter) && last.level <= Data().GetTotalLevelsPerRestaurant(last.chapter),
            "there is no level {}_{}", last.chapter, last.level);
    const int shownChapter = Data().currentChapter;
    for (int chapter = 1; chapter <= last.chapter; ++chapter) {
        const core::RestaurantData& restaurant = *Data().GetRestaurantById(chapter);
        const int total = Data().GetTotalLevelsPerRestaurant(chapter);
        // For 2_4, chapter 1 is reached to its last level and chapter 2 to level 4. Only chapter 1
        // gets the upgrades, and chapter 2 is rewarded only if it has exactly 4 levels.
        const int reached = chapter < last.chapter ? total : last.level;
        EarnKeys(chapter, reached);
        MeetIngredients(restaurant, reached);
        if (reached == total) Data().GetGameData().SetRestaurantRewarded(chapter);
        if (chapter < last.chapter) BuyRecommendedUpgrades(restaurant);
    }
    Data().currentChapter = shownChapter;

    if (Data().HasRestaurantTutorial(core::DataController::FIRST_RUN_TUTORIAL)) {
        Prefs().SetInt(core::pref::MAX_ENERGY, core::DataController::MaxEnergy());
        Prefs().SetInt(core::pref::MYSTERY_BOX_1_2, 1);
    }
    auto& segments = core::PlayerClassifyController::Instance();
    // Read after the loop, because the keys set there change these totals.
    segments.maxRes = Data().GetHighestRes();
    segments.maxKeyGranted = Data().GetTotalKeyGranted();
    for (const auto step : Steps()) step(last);
    WriteSaveNow();
}

void WriteSaveNow() {
    Data().SaveData(false);
    Data().FlushSave();
    // Flushed last, so that it covers what the two calls above have written.
    platform::GetFiles().Flush();
}

ProgressStep::ProgressStep(void (*step)(core::LevelId)) {
    Steps().push_back(step);
}

}  // namespace playtest
