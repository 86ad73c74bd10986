#include "app/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <system_error>

#include "platform/desktop/file_descriptor.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t FILE_SIZE = 1 << 20, OLDER_FILES = 2;

spdlog::level::level_enum LevelOf(engine::log::Level level) {
    if (level == engine::log::Level::Info) return spdlog::level::info;
    return level == engine::log::Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

/// The log's files, "griddlerush.log" and the older "griddlerush.1.log" and "griddlerush.2.log", each reached from the
/// data folder with no link followed, as every file of it is. Each line is written at once, so none is lost to a crash.
class LogFolderSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    LogFolderSink(platform::FileDescriptor folder, fs::path name, platform::FileDescriptor file)
        : folder(std::move(folder)), name(std::move(name)), file(std::move(file)) {
        struct stat status {};
        if (fstat(*this->file, &status) == 0) size = status.st_size;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t formatted;
        formatter_->format(message, formatted);
        if (size > 0 && size + formatted.size() > FILE_SIZE) StartAnother();
        if (!file) return;
        for (std::string_view rest(formatted.data(), formatted.size()); !rest.empty();) {
            const ssize_t written = write(*file, rest.data(), rest.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) spdlog::throw_spdlog_ex("Cannot write the log", errno);
            rest.remove_prefix(written);
            size += written;
        }
    }
    void flush_() override {}

private:
    fs::path NameOf(std::size_t older) const {
        if (older == 0) return name;
        return name.parent_path() / fmt::format("{}.{}{}", name.stem().string(), older, name.extension().string());
    }

    /// Each file is moved one older, and the oldest goes.
    void StartAnother() {
        for (std::size_t older = OLDER_FILES; older > 0; --older) {
            platform::RenameBeneath(*folder, NameOf(older - 1).string(), NameOf(older).string());
        }
        std::string refusal;
        file = platform::OpenToAppend(*folder, name.string(), refusal);
        if (file && ftruncate(*file, 0) != 0) file = platform::FileDescriptor(-1);  // when it could not be moved
        size = 0;
        if (!file) spdlog::throw_spdlog_ex("Cannot start a new log file: " + refusal);
    }

    platform::FileDescriptor folder;
    fs::path name;  ///< inside the folder
    platform::FileDescriptor file;
    std::size_t size = 0;
};

std::shared_ptr<spdlog::logger> OpenLogger(const fs::path& dataFolder, const fs::path& path) {
    const auto terminal = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    terminal->set_level(spdlog::level::err);
    auto logger = std::make_shared<spdlog::logger>("game", terminal);
    // A sink that opened the path itself would wait for ever to open a pipe, and follow a link anywhere.
    const fs::path name = path.lexically_relative(dataFolder);
    std::string refusal = platform::ForeignFolderOf(dataFolder, path);
    platform::FileDescriptor folder(-1), file(-1);
    if (refusal.empty()) {
        folder = platform::FileDescriptor(open(dataFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!folder) refusal = std::generic_category().message(errno);
    }
    if (folder) {
        platform::MakeFoldersBeneath(*folder, name.parent_path().string());
        file = platform::OpenToAppend(*folder, name.string(), refusal);
    }
    if (!file) {
        logger->error("Playing without a log file: \"{}\" cannot be used: {}", path.string(), refusal);
    } else {
        logger->sinks().push_back(std::make_shared<LogFolderSink>(std::move(folder), name, std::move(file)));
    }
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
    logger->flush_on(spdlog::level::info);  // the lines before a crash are the ones that matter
    return logger;
}

}  // namespace

LogFile::LogFile(const fs::path& folder, const fs::path& file)
    : logger(OpenLogger(folder, file)),
      listener([this](engine::log::Level level, const std::string& line) { logger->log(LevelOf(level), line); }) {}

}  // namespace app
