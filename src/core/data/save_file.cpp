#include "core/data/save_file.h"

#include <nlohmann/json.hpp>

#include "engine/json.h"
#include "engine/log.h"
#include "platform/files.h"
#include "platform/string_record.h"

namespace core {
namespace {

/// Every record that the game has ever written has these; without them it is not a player's save.
constexpr std::string_view REQUIRED_KEYS[] = {"gold", "levelStates"};

std::optional<GameData> Decode(const std::string& bytes, std::string& error) {
    error = "it is not a string record";
    const auto text = platform::DecodeStringRecord(bytes);
    if (!text) return std::nullopt;
    auto record = engine::json::Parse<GameData>(*text, &error);
    if (!record) return std::nullopt;
    const auto tree = engine::json::Json::parse(*text, nullptr, false);
    for (std::string_view key : REQUIRED_KEYS) {
        if (tree.is_object() && tree.contains(key)) continue;
        error = fmt::format("it has no \"{}\"", key);
        return std::nullopt;
    }
    return record;
}

}  // namespace

SaveFileRead ReadSaveFile(const std::string& name) {
    platform::Files& files = platform::GetFiles();
    if (!files.Exists(name)) return {};
    const auto bytes = files.Read(name);
    if (!bytes) {
        engine::log::Error("The save \"{}\" cannot be opened", name);
        return {.isBlocked = true};
    }

    std::string error;
    if (auto record = Decode(*bytes, error)) return {.record = std::move(record)};
    engine::log::Error("The save \"{}\" is damaged: {}", name, error);

    // The data folder keeps a second copy of each save, which is sound unless both were damaged.
    const std::string backup = name + ".bak";
    auto copy = files.Exists(backup) ? files.Read(backup) : std::nullopt;
    if (!platform::SetAside(files, name)) return {.isBlocked = true};
    if (!copy) return {};
    if (auto record = Decode(*copy, error)) {
        engine::log::Error("The save \"{}\" is taken from its second copy", name);
        return {.record = std::move(record)};
    }
    engine::log::Error("The second copy of the save \"{}\" is damaged too: {}", name, error);
    return {};
}

void WriteSaveFile(const std::string& name, const GameData& record, std::function<void(bool)> done) {
    platform::GetFiles().WriteBehind(name, platform::EncodeStringRecord(engine::json::Write(record)), std::move(done));
}

}  // namespace core
