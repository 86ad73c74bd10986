#include "platform/files.h"

#include <algorithm>

#include "engine/world.h"

namespace platform {

Files& GetFiles() {
    return engine::Use<Files>();
}

bool IsPlainFileName(std::string_view name) {
    constexpr std::size_t LONGEST = 200;  // leaves room for an ending within the usual limit of 255
    if (name.empty() || name == "." || name == ".." || name.size() > LONGEST) return false;
    return std::ranges::none_of(
        name, [](unsigned char c) { return c < ' ' || c == '\x7f' || c == '/' || c == '\\' || c == ':'; });
}

}  // namespace platform
