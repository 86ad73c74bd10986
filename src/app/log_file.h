#pragma once

#include <filesystem>
#include <memory>

#include "engine/log.h"

namespace spdlog {
class logger;
}

namespace app {

/// Keeps the game's log in a small rotating set of files, for as long as it lives. Errors go to the terminal too.
class LogFile {
public:
    explicit LogFile(const std::filesystem::path& file);

private:
    std::shared_ptr<spdlog::logger> logger;
    engine::log::Listener listener;
};

}  // namespace app
