/*
 * Takes a triggered tutorial from its subscription to its completion. Handle shows the overlay on
 * a matching message, marks the event and unregisters it, which also writes the completion to the
 * save. Repeating events leave Handle before that and stay subscribed.
 */
#include "guidance/triggered/game_event.h"

#include <algorithm>

#include "core/data/data_controller.h"
#include "engine/json.h"
#include "platform/files.h"

namespace guidance {

namespace {

constexpr const char* SAVE_FOLDER = "GameEvent/Tutorials/";

struct LegacyRecord {
    bool isCompleted = false;

    void Describe(engine::json::Fields& field) { field("isCompleted", isCompleted); }
};

// A missing or unparsable file counts as not completed, so at worst the tutorial is shown once
// more.
bool WasCompletedInOldVersion(const std::string& name) {
    const std::string file = SAVE_FOLDER + name + ".gev";
    const auto text = platform::GetFiles().Read(file);
    if (!text) return false;
    std::string error;
    const auto legacy = engine::json::Parse<LegacyRecord>(*text, &error);
    if (!legacy) engine::log::Warning("Ignoring {}: {}", file, error);
    return legacy && legacy->isCompleted;
}

}  // namespace

void GameEventRecord::Describe(engine::json::Fields& field) {
    field("name", name)("class", type)("id", id)("condition", condition)("limit", limit)("foodId", foodId);
    field("chapter", chapter)("level", level)("overlay", overlay);
}

int GameEvent::CompareTo(const GameEvent* other) const {
    // The difference of two comparisons gives -1, 0 or 1 and cannot overflow as subtracting ids
    // could: 3 against 5 is 0 - 1 = -1.
    return other ? (record.id > other->record.id) - (record.id < other->record.id) : 1;
}

void GameEvent::Register() {
    core::MessageManager::Instance().AddSubcriber(messageType, *this);
}

void GameEvent::UnRegister() {
    SaveToJson();
    core::MessageManager::Instance().RemoveSubcriber(messageType, *this);
}

bool GameEvent::IsRecorded() const {
    return std::ranges::count(core::Data().GetTutorialData(), record.id) > 0;
}

void GameEvent::LoadFromJson() {
    if (!IsRecorded() && !WasCompletedInOldVersion(record.name)) return;
    // Called for its effect, as the result is dropped here; SaveToJson uses that result to decide
    // whether to write the save.
    core::Data().HasRestaurantTutorial(record.id);
    isCompleted = true;
}

void GameEvent::SaveToJson() const {
    if (isCompleted && core::Data().HasRestaurantTutorial(record.id)) core::Data().SaveData(true);
}

void GameEvent::Handle(const core::Message& message) {
    // Signing in can bring another save, whose player has seen this one already.
    if (!Matches(message) || IsRecorded()) return;
    Show(message);
    if (Repeats()) return;
    // Has to be set before UnRegister, whose SaveToJson records nothing for an event that is not
    // completed.
    isCompleted = true;
    UnRegister();
}

}  // namespace guidance
