#pragma once

#include <map>
#include <variant>
#include <vector>

#include "core/service.h"

namespace core {

/// Quests and tutorials store these numbers. The comments give each message's values in order.
enum class CookingMessageType {
    OnGameStart = 0,  ///< objective type, limit type, condition type, chapter, level id
    OnGameEnd = 1,
    OnWinGame = 2,  ///< stars before the win, dishes burned, dishes thrown, customers unserved
    OnLoseGame = 3,
    OnCombo3 = 4,
    OnCombo4 = 5,
    OnCombo5 = 6,
    OnCoinChange = 7,          ///< new gold minus old gold
    OnConditionViolate = 11,   ///< condition type, position, and for a thrown dish the bin
    HeartGoal = 12,            ///< position of the heart icon
    OnUseItem = 13,            ///< item id
    OnUpgradeIngredient = 14,  ///< new level, cost
    OnUpgradeMachine = 15,     ///< new level, cost
    OnFoodOrder = 101,         ///< food id, position of the order icon
    OnFoodServed = 151,
    OnOrderCompleted = 152,
    OnHeartReceived = 153,
    OnOpenLevelSelect = 201,  ///< chapter, level id
    OnFoodBurned = 301,       ///< condition type, position, the station
    OnFocusLevel = 333,       ///< chapter, level id
};

/// One event: `{CookingMessageType::OnUseItem, {itemId}}`.
struct Message {
    using Value = std::variant<int, engine::Vec2, engine::Ref<engine::Component>>;

    CookingMessageType type;
    std::vector<Value> data;

    int Int(std::size_t index) const { return std::get<int>(data.at(index)); }
    engine::Vec2 Position(std::size_t index) const { return std::get<engine::Vec2>(data.at(index)); }
    engine::Ref<engine::Component> Publisher(std::size_t index) const { return std::get<2>(data.at(index)); }
};

/// A subscriber. One that goes away without unsubscribing is skipped.
class IMessageHandle {
public:
    IMessageHandle() = default;
    IMessageHandle(const IMessageHandle&) = delete;
    virtual ~IMessageHandle() = default;

    virtual void Handle(const Message& message) = 0;

private:
    friend class MessageManager;

    std::shared_ptr<IMessageHandle*> address = std::make_shared<IMessageHandle*>(this);
};

/// The message bus. Delivery is immediate, from the last subscriber to the first.
class MessageManager : public Service<MessageManager, LaterCopy::DestroysItself> {
public:
    void AddSubcriber(CookingMessageType type, IMessageHandle& handle);
    void RemoveSubcriber(CookingMessageType type, IMessageHandle& handle);
    void SendMessage(const Message& message);

private:
    std::map<CookingMessageType, std::vector<std::weak_ptr<IMessageHandle*>>> subcribers;
    int deliveries = 0;  ///< under way, one inside the other
};

}  // namespace core
