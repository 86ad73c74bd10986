#include "core/data/save_file.h"

#include "engine/json.h"
#include "engine/log.h"
#include "platform/files.h"
#include "platform/string_record.h"

namespace core {

SaveFileRead ReadSaveFile(const std::string& name) {
    platform::Files& files = platform::GetFiles();
    if (!files.Exists(name)) return {};
    const auto bytes = files.Read(name);
    if (!bytes) {
        engine::log::Error("The save \"{}\" cannot be opened", name);
        return {.isBlocked = true};
    }

    std::string error = "it is not a string record";
    if (const auto text = platform::DecodeStringRecord(*bytes)) {
        if (auto record = engine::json::Parse<GameData>(*text, &error)) return {.record = std::move(record)};
    }
    engine::log::Error("The save \"{}\" is damaged: {}", name, error);
    return {.isBlocked = !files.Rename(name, name + ".bad")};
}

void WriteSaveFile(const std::string& name, const GameData& record, std::function<void(bool)> done) {
    platform::GetFiles().WriteBehind(name, platform::EncodeStringRecord(engine::json::Write(record)), std::move(done));
}

}  // namespace core
