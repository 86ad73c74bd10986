#pragma once

#include <optional>
#include <string>

#include "engine/json.h"
#include "engine/log.h"
#include "platform/files.h"
#include "platform/string_record.h"

/// Files of the data folder that hold one record's JSON as a string record.
namespace platform {

/// None when the file is missing, holds an empty string or is damaged; the last is logged as an error.
template <class Record>
std::optional<Record> ReadRecordFile(const std::string& name) {
    if (!GetFiles().Exists(name)) return std::nullopt;
    const auto text = DecodeStringRecord(GetFiles().Read(name).value_or(""));
    if (text && text->empty()) return std::nullopt;
    std::string error = "not a string record";
    auto record = text ? engine::json::Parse<Record>(*text, &error) : std::nullopt;
    if (!record) engine::log::Error("Cannot read \"{}\": {}", name, error);
    return record;
}

/// `done` hears whether it landed, as `Files::WriteBehind` tells it.
template <class Record>
void WriteRecordFile(const std::string& name, const Record& record, std::function<void(bool)> done = {}) {
    GetFiles().WriteBehind(name, EncodeStringRecord(engine::json::Write(record)), std::move(done));
}

}  // namespace platform
