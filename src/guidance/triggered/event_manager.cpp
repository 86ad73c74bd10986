/*
 * Owns the triggered tutorials and decides when they listen for messages. OnRegister creates them
 * from the definitions; InitiateGameEvent later takes over the completions already recorded and
 * subscribes the others. Loading has to come before subscribing, because RegisterGameEvent skips
 * only events already marked as completed.
 */
#include "guidance/triggered/event_manager.h"

#include "engine/assets.h"
#include "engine/json.h"
#include "platform/preferences.h"

namespace guidance {

namespace {

constexpr const char* DEFINITIONS = "tutorials/triggered/events.json";
constexpr const char* FIRST_RUN_RESET = "FirstTimeInitGameEvent";

}  // namespace

void EventManager::OnRegister() {
    ReadDefinitions();
    // The mark lives in the preferences, apart from the save, and limits the reset to one run.
    if (platform::Prefs().GetInt(FIRST_RUN_RESET) != 0) return;
    for (const auto& event : registerEvents) event->Reset();
    platform::Prefs().SetInt(FIRST_RUN_RESET, 1);
}

void EventManager::ReadDefinitions() {
    std::string error;
    const std::string text = engine::GetAssets().Read(DEFINITIONS).value_or("");
    const auto records = engine::json::Parse<std::vector<GameEventRecord>>(text, &error);
    // Definitions that do not parse leave the list empty, and every later loop does nothing. An
    // unknown class costs only its own record.
    if (!records) return engine::log::Error("{}: {}", DEFINITIONS, error);
    for (const GameEventRecord& record : *records) {
        if (auto event = GameEvent::Create(record)) {
            registerEvents.push_back(std::move(event));
        } else {
            engine::log::Error("{}: there is no class \"{}\"", DEFINITIONS, record.type);
        }
    }
}

void EventManager::InitiateGameEvent() {
    if (std::exchange(hasInit, true)) return;
    // Detaching first keeps an event that is already subscribed from being added twice.
    UnRegisterGameEvent();
    LoadFromJson();
    RegisterGameEvent();
}

void EventManager::RegisterGameEvent() {
    for (const auto& event : registerEvents) {
        if (!event->IsCompleted()) event->Register();
    }
}

void EventManager::UnRegisterGameEvent() {
    for (const auto& event : registerEvents) event->UnRegister();
}

void EventManager::LoadFromJson() {
    for (const auto& event : registerEvents) event->LoadFromJson();
}

void EventManager::SaveToJson() const {
    for (const auto& event : registerEvents) event->SaveToJson();
}

}  // namespace guidance
