#include "platform/files.h"

#include <algorithm>

#include "engine/log.h"
#include "engine/world.h"

namespace platform {

Files& GetFiles() {
    return engine::Use<Files>();
}

bool SetAside(Files& files, const std::string& name) {
    // Beyond a folder that is a link every name counts as taken, so the search ends somewhere.
    constexpr int MOST_ASIDE = 1000;
    std::string aside = name + ".bad";
    for (int number = 2; files.Exists(aside); ++number) {
        if (number > MOST_ASIDE) {
            engine::log::Error("\"{}\" cannot be set aside: no name for it is free", name);
            return false;
        }
        aside = name + ".bad" + std::to_string(number);
    }
    if (!files.Rename(name, aside)) return false;
    engine::log::Warning("\"{}\" is set aside as \"{}\"", name, aside);
    return true;
}

bool IsPlainFileName(std::string_view name) {
    constexpr std::size_t LONGEST = 200;  // leaves room for an ending within the usual limit of 255
    if (name.empty() || name == "." || name == ".." || name.size() > LONGEST) return false;
    return std::ranges::none_of(
        name, [](unsigned char c) { return c < ' ' || c == '\x7f' || c == '/' || c == '\\' || c == ':'; });
}

}  // namespace platform
