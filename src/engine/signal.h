#pragma once

#include <vector>

#include "engine/entity.h"

namespace engine {

/// An event with listeners, called in the order they connected. A listener ends with its owner, and may connect or
/// disconnect others while the signal is being raised.
template <class... Args>
class Signal {
public:
    void Connect(const Entity& owner, std::function<void(Args...)> listener) {
        std::erase_if(slots, [](const auto& slot) { return slot->life.expired(); });
        slots.push_back(std::make_shared<Slot>(Slot{&owner, owner.Life(), std::move(listener)}));
    }

    void Disconnect(const Entity& owner) {
        for (const auto& slot : slots) {
            if (slot->owner == &owner) slot->life.reset();
        }
    }

    void Clear() {
        for (const auto& slot : slots) slot->life.reset();
    }

    bool HasListeners() const {
        for (const auto& slot : slots) {
            if (!slot->life.expired()) return true;
        }
        return false;
    }

    void operator()(Args... arguments) const {
        const auto listeners = slots;
        for (const auto& slot : listeners) {
            if (!slot->life.expired()) slot->listener(arguments...);
        }
    }

private:
    struct Slot {
        const Entity* owner;
        std::weak_ptr<const void> life;
        std::function<void(Args...)> listener;
    };

    std::vector<std::shared_ptr<Slot>> slots;
};

}  // namespace engine
