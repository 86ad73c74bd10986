/*
 * Turns level texts from `FirebaseServiceController` into shared, read-only `LevelData`, and holds
 * the win and the boosters that pass between screens. Single levels go through `ParseLevel`, which
 * stamps them with the chapter and id that were asked for, while the built-in lists keep the ids
 * that their texts state. `GetLevelData` and the two lists stay in memory; the other reads parse
 * afresh. A win goes out with `KeepWin`, comes back with `RestoreKeptWin`, which looks its level
 * up again by name, and ends with `ForgetKeptWin`.
 */
#include "core/data/level_data_controller.h"

#include <algorithm>

#include "core/config/firebase_service_controller.h"
#include "core/data/data_controller.h"
#include "core/pref_keys.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/random.h"
#include "platform/preferences.h"

namespace core {
namespace {

// Chapter 2, level 15 gives "level_2_15"; main and event levels share this form and differ only in
// the getter that takes it.
std::string LevelKey(int chapter, int levelId) {
    return fmt::format("level_{}_{}", chapter, levelId);
}

LevelPtr ParseLevel(const ConfigText& text, int chapter, int levelId) {
    // A text that does not parse gives null, which callers treat as an unknown level.
    std::optional<LevelData> level = text.TryParse<LevelData>();
    if (!level) {
        engine::log::Info("{}", LevelKey(chapter, levelId));
        return nullptr;
    }
    // A win is credited by these two, so a text that states others must not move it to another level.
    level->chapter = chapter;
    level->id = levelId;
    return std::make_shared<const LevelData>(std::move(*level));
}

LevelPtr ReadLevel(int chapter, int levelId) {
    return ParseLevel(FirebaseServiceController::Instance().GetLevelData(LevelKey(chapter, levelId)), chapter, levelId);
}

std::vector<LevelPtr> ReadBuiltInLevels(const std::string& folder) {
    std::vector<LevelPtr> levels;
    for (const std::string& path : engine::GetAssets().List("config/" + folder)) {
        // The listed path is cut down to its stem, so the name passed on has neither "config/" nor
        // the extension.
        const ConfigText text(folder + "/" + std::filesystem::path(path).stem().string());
        if (auto level = text.TryParse<LevelData>()) levels.push_back(std::make_shared<LevelData>(std::move(*level)));
    }
    // Sorted by number, because names would put "level_1_10" before "level_1_2".
    std::ranges::sort(levels, {}, [](const LevelPtr& level) { return std::pair(level->chapter, level->id); });
    return levels;
}

}  // namespace

void LevelDataController::KeepWin() const {
    if (!lastestPassedLevel) return;
    auto& prefs = platform::Prefs();
    // Written as "2_15", the form that `RestoreKeptWin` hands to `LevelId::Parse`; change both
    // together.
    prefs.SetString(pref::WON_LEVEL, fmt::format("{}_{}", lastestPassedLevel->chapter, lastestPassedLevel->id));
    prefs.SetInt(pref::WON_GOLD, collectedGold);
    prefs.SetInt(pref::WON_RUBY, collectedRuby);
}

bool LevelDataController::RestoreKeptWin() {
    auto& prefs = platform::Prefs();
    // A win in memory comes first, as restoring would overwrite its level and amounts.
    if (lastestPassedLevel || !prefs.HasKey(pref::WON_LEVEL)) return false;
    const std::string name = prefs.GetString(pref::WON_LEVEL);
    const std::optional<LevelId> id = LevelId::Parse(name);
    // A name that does not parse and a level that is not found both end as null, and so share the
    // branch below.
    LevelPtr level = id ? GetLevelData(id->chapter, id->level) : nullptr;
    if (!level) {
        engine::log::Warning("The level \"{}\" that was won last is unknown, and is not credited", name);
        ForgetKeptWin();
        return false;
    }
    // The keys stay in the preferences after a restore, so another kill before the credit still
    // finds the win.
    lastestPassedLevel = std::move(level);
    // A negative stored amount counts as 0, so a restored win cannot take anything away.
    collectedGold = std::max(prefs.GetInt(pref::WON_GOLD), 0);
    collectedRuby = std::max(prefs.GetInt(pref::WON_RUBY), 0);
    return true;
}

void LevelDataController::ForgetKeptWin() {
    auto& prefs = platform::Prefs();
    for (const char* key : {pref::WON_LEVEL, pref::WON_GOLD, pref::WON_RUBY}) prefs.DeleteKey(key);
}

void LevelDataController::LoadLevel(int chapter, int levelId) {
    if (LevelPtr level = ReadLevel(chapter, levelId)) currentLevel = std::move(level);
}

LevelPtr LevelDataController::GetLevelData(int chapter, int levelId) {
    if (const auto cached = levelsData.find({chapter, levelId}); cached != levelsData.end()) return cached->second;
    LevelPtr level = ReadLevel(chapter, levelId);
    // Only a level that was found is cached; an unknown one is looked up again on the next call.
    if (level) levelsData[{chapter, levelId}] = level;
    return level;
}

LevelPtr LevelDataController::GetEventLevelData(int chapter, int levelId) const {
    const ConfigText text = FirebaseServiceController::Instance().GetEventLevelData(LevelKey(chapter, levelId));
    return ParseLevel(text, chapter, levelId);
}

const std::vector<LevelPtr>& LevelDataController::LoadAllLevels() {
    // Empty stands for not read yet, so a folder without a readable level is listed again on each
    // call.
    if (builtInLevels.empty()) builtInLevels = ReadBuiltInLevels(FirebaseServiceController::LEVELS_FOLDER);
    return builtInLevels;
}

const std::vector<LevelPtr>& LevelDataController::LoadAllEventsLevels() {
    if (builtInEventLevels.empty()) {
        builtInEventLevels = ReadBuiltInLevels(FirebaseServiceController::EVENT_LEVELS_FOLDER);
    }
    return builtInEventLevels;
}

void LevelDataController::ConsumeItems() {
    items.clear();
    // A charge still owed goes with the list, so `TakeItemsCharge` has to come before this call.
    chargePlace.reset();
}

void LevelDataController::RemoveItem(int id) {
    // Removes one entry only: with an id added twice, `CheckItemActive` stays true after the first
    // removal.
    if (const auto found = std::ranges::find(items, id); found != items.end()) items.erase(found);
}

bool LevelDataController::CheckItemActive(int id) const {
    return std::ranges::count(items, id) > 0;
}

int LevelDataController::GetItemRandom() const {
    return engine::Random().Pick(ItemType::ALL);
}

int LevelDataController::GetRecommendItemId() const {
    if (!currentLevel) return 0;
    // The objective is tested before the condition, so a gold level that also forbids burning gets
    // the coin booster. If that one is still locked, the condition gets its turn.
    if (currentLevel->ObjectiveType() == ObjectiveKind::Gold && Data().IsItemUnlocked(ItemType::Double_Coin)) {
        return ItemType::Double_Coin;
    }
    if (currentLevel->ConditionType() == ConditionKind::NoBurn && Data().IsItemUnlocked(ItemType::Anti_OverCook)) {
        return ItemType::Anti_OverCook;
    }
    return 0;
}

}  // namespace core
