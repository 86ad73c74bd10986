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
    /// Writes nothing when a folder on the way from the data folder to the file is a link.
    LogFile(const std::filesystem::path& dataFolder, const std::filesystem::path& file);

private:
    std::shared_ptr<spdlog::logger> logger;
    engine::log::Listener listener;
};

}  // namespace app
