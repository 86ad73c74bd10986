/*
 * Forwards calls for the time and the device to whatever engine::Use finds by type.
 */
#include "engine/world.h"
#include "platform/clock.h"
#include "platform/device.h"

namespace platform {

engine::DateTime UtcNow() {
    return engine::Use<Clock>().UtcNow();
}

engine::DateTime LocalNow() {
    return engine::Use<Clock>().LocalNow();
}

Device& GetDevice() {
    return engine::Use<Device>();
}

}  // namespace platform
