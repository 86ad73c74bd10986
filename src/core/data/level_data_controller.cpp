#include "core/data/level_data_controller.h"

#include <algorithm>

#include "core/config/firebase_service_controller.h"
#include "core/data/data_controller.h"
#include "engine/assets.h"
#include "engine/log.h"
#include "engine/random.h"

namespace core {
namespace {

std::string LevelKey(int chapter, int levelId) {
    return fmt::format("level_{}_{}", chapter, levelId);
}

LevelPtr ParseLevel(const ConfigText& text, int chapter, int levelId) {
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
        const ConfigText text(folder + "/" + std::filesystem::path(path).stem().string());
        if (auto level = text.TryParse<LevelData>()) levels.push_back(std::make_shared<LevelData>(std::move(*level)));
    }
    std::ranges::sort(levels, {}, [](const LevelPtr& level) { return std::pair(level->chapter, level->id); });
    return levels;
}

}  // namespace

void LevelDataController::LoadLevel(int chapter, int levelId) {
    if (LevelPtr level = ReadLevel(chapter, levelId)) currentLevel = std::move(level);
}

LevelPtr LevelDataController::GetLevelData(int chapter, int levelId) {
    if (const auto cached = levelsData.find({chapter, levelId}); cached != levelsData.end()) return cached->second;
    LevelPtr level = ReadLevel(chapter, levelId);
    if (level) levelsData[{chapter, levelId}] = level;
    return level;
}

LevelPtr LevelDataController::GetEventLevelData(int chapter, int levelId) const {
    const ConfigText text = FirebaseServiceController::Instance().GetEventLevelData(LevelKey(chapter, levelId));
    return ParseLevel(text, chapter, levelId);
}

const std::vector<LevelPtr>& LevelDataController::LoadAllLevels() {
    if (builtInLevels.empty()) builtInLevels = ReadBuiltInLevels(FirebaseServiceController::LEVELS_FOLDER);
    return builtInLevels;
}

const std::vector<LevelPtr>& LevelDataController::LoadAllEventsLevels() {
    if (builtInEventLevels.empty()) {
        builtInEventLevels = ReadBuiltInLevels(FirebaseServiceController::EVENT_LEVELS_FOLDER);
    }
    return builtInEventLevels;
}

void LevelDataController::RemoveItem(int id) {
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
    if (currentLevel->ObjectiveType() == ObjectiveKind::Gold && Data().IsItemUnlocked(ItemType::Double_Coin)) {
        return ItemType::Double_Coin;
    }
    if (currentLevel->ConditionType() == ConditionKind::NoBurn && Data().IsItemUnlocked(ItemType::Anti_OverCook)) {
        return ItemType::Anti_OverCook;
    }
    return 0;
}

}  // namespace core
