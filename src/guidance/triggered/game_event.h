#pragma once

#include <memory>
#include <string>

#include "core/message_manager.h"
#include "guidance/triggered/level_overlays.h"

namespace guidance {

/// One entry of assets/tutorials/triggered/events.json. Each class reads the fields that it needs.
struct GameEventRecord {
    std::string name;
    std::string type;
    int id = 0;  ///< in the save's completed tutorials
    int condition = 1;
    int limit = 1;
    int foodId = 1;
    int chapter = 0;
    int level = 0;
    FoodOverlayRecord overlay;

    void Describe(engine::json::Fields& field);
};

/// A tutorial that waits on the message bus for its moment, shows its overlay once and is then recorded in the save.
class GameEvent : public core::IMessageHandle {
public:
    /// Of the class that the record names; null for an unknown one.
    static std::unique_ptr<GameEvent> Create(GameEventRecord record);

    GameEvent(GameEventRecord record, core::CookingMessageType messageType)
        : record(std::move(record)), messageType(messageType) {}

    const GameEventRecord& Record() const { return record; }
    bool IsCompleted() const { return isCompleted; }
    /// By id; any event comes after none.
    int CompareTo(const GameEvent* other) const;
    /// Whether this message is its moment.
    bool Awaits(const core::Message& message) const { return message.type == messageType && Matches(message); }

    void Reset() { isCompleted = false; }
    void Register();
    /// Records a completion first.
    void UnRegister();
    /// Takes a completion from the save, or from the file in which old versions kept it.
    void LoadFromJson();
    /// Records a completion in the save.
    void SaveToJson() const;

    void Handle(const core::Message& message) final;

protected:
    virtual bool Matches(const core::Message&) const { return true; }
    virtual void Show(const core::Message& message) const = 0;
    /// Shown at every such moment, and never recorded.
    virtual bool Repeats() const { return false; }

    const GameEventRecord record;

private:
    bool IsRecorded() const;

    const core::CookingMessageType messageType;
    bool isCompleted = false;
};

}  // namespace guidance
