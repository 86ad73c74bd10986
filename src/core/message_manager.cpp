/*
 * Keeps weak subscriber addresses per message type and calls the handlers directly. Sends can
 * nest, so expired entries are purged only when no delivery is under way.
 */
#include "core/message_manager.h"

#include <algorithm>

namespace core {

void MessageManager::AddSubcriber(CookingMessageType type, IMessageHandle& handle) {
    auto& list = subcribers[type];
    // A second subscription to the same type is ignored.
    if (std::ranges::any_of(list, [&](const auto& entry) { return entry.lock() == handle.address; })) return;
    list.push_back(handle.address);
}

void MessageManager::RemoveSubcriber(CookingMessageType type, IMessageHandle& handle) {
    std::erase_if(subcribers[type], [&](const auto& entry) { return entry.lock() == handle.address; });
}

void MessageManager::SendMessage(const Message& message) {
    auto& list = subcribers[message.type];
    if (deliveries == 0) std::erase_if(list, [](const auto& entry) { return entry.expired(); });

    struct Delivery {
        int& count;
        // The destructor lowers the count even if a handler throws.
        ~Delivery() { --count; }
    } delivery{++deliveries};
    // Walking down by index lets a handler remove itself, add others or publish, without anyone being skipped.
    for (std::size_t i = list.size(); i-- > 0;) {
        // Handlers may have shortened the list or destroyed a later subscriber.
        if (i >= list.size() || list[i].expired()) continue;
        IMessageHandle* handle = *list[i].lock();
        handle->Handle(message);
    }
}

}  // namespace core
