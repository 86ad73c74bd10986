/*
 * Passes each log line to the listeners in the order they were created, under one lock that also
 * guards their list.
 */
#include "engine/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace engine::log {
namespace {

std::mutex mutex;
std::vector<const Listener*> listeners;

}  // namespace

void Write(Level level, const std::string& line) {
    const std::scoped_lock lock(mutex);
    // The lock is held during these calls and is not recursive, so a listener must not log, or
    // create or destroy another one.
    for (const Listener* listener : listeners) listener->hear(level, line);
    if (listeners.empty() && level != Level::Info) fmt::print(stderr, "{}\n", line);
}

Listener::Listener(std::function<void(Level, const std::string&)> hear) : hear(std::move(hear)) {
    const std::scoped_lock lock(mutex);
    listeners.push_back(this);
}

Listener::~Listener() {
    const std::scoped_lock lock(mutex);
    std::erase(listeners, this);
}

}  // namespace engine::log
