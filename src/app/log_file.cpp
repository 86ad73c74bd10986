#include "app/log_file.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "platform/desktop/file_descriptor.h"

namespace app {
namespace {

constexpr std::size_t FILE_SIZE = 1 << 20, OLDER_FILES = 2;

spdlog::level::level_enum LevelOf(engine::log::Level level) {
    if (level == engine::log::Level::Info) return spdlog::level::info;
    return level == engine::log::Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

std::shared_ptr<spdlog::logger> OpenLogger(const std::filesystem::path& folder, const std::filesystem::path& file) {
    const auto terminal = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    terminal->set_level(spdlog::level::err);
    auto logger = std::make_shared<spdlog::logger>("game", terminal);
    // The sink would wait for ever to open a pipe, and follow a link anywhere.
    std::string refusal = platform::ForeignFolderOf(folder, file);
    if (refusal.empty()) {
        std::error_code ignored;
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    if (!refusal.empty() || !platform::OpenToAppend(file, refusal)) {
        logger->error("Playing without a log file: \"{}\" cannot be used: {}", file.string(), refusal);
    } else {
        try {
            logger->sinks().push_back(
                std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file, FILE_SIZE, OLDER_FILES));
        } catch (const spdlog::spdlog_ex& failure) {
            logger->error("Playing without a log file: {}", failure.what());
        }
    }
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
    logger->flush_on(spdlog::level::info);  // the lines before a crash are the ones that matter
    return logger;
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& folder, const std::filesystem::path& file)
    : logger(OpenLogger(folder, file)),
      listener([this](engine::log::Level level, const std::string& line) { logger->log(LevelOf(level), line); }) {}

}  // namespace app
