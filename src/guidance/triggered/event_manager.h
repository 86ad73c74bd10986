#pragma once

#include "core/collaborators.h"
#include "core/service.h"
#include "guidance/triggered/game_event.h"

namespace guidance {

/// Holds the message-triggered tutorials, and subscribes the unfinished ones once the save is there.
class EventManager : public core::Service<EventManager, core::LaterCopy::DestroysItself>, public core::GameEventHost {
public:
    /// Acts only the first time.
    void InitiateGameEvent() override;

    /// Subscribes those that are not completed.
    void RegisterGameEvent();
    void UnRegisterGameEvent();
    void LoadFromJson();
    void SaveToJson() const;

    const std::vector<std::unique_ptr<GameEvent>>& Events() const { return registerEvents; }

private:
    void OnRegister() override;
    void ReadDefinitions();

    std::vector<std::unique_ptr<GameEvent>> registerEvents;
    bool hasInit = false;
};

}  // namespace guidance
