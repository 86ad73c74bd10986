#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/json.h"

namespace core {

/// One item of configuration: the remote value of its key, and the built-in text behind it.
class ConfigText {
public:
    /// `builtInName` is a path below config/, without the ending.
    ConfigText(std::string builtInName, std::string remote = {});

    /// The remote value unless it is empty, else the built-in text; empty when there is neither.
    std::string Text() const { return IsRemote() ? remote : BuiltIn(); }
    bool IsRemote() const { return !remote.empty(); }

    /// The record of the remote value; when that is empty, malformed or fails the record's `IsValid()` (if it has
    /// one), the record of the built-in text. None when that is missing too. `blank` makes the record read into.
    template <class T>
    std::optional<T> TryParse(const std::function<T()>& blank = [] { return T{}; }) const {
        if (auto record = Read(remote, "remote", blank())) return record;
        return Read(BuiltIn(), "built-in", blank());
    }

    /// The same for required content: having none is a logged error, and gives the record's defaults.
    template <class T>
    T Parse(const std::function<T()>& blank = [] { return T{}; }) const {
        if (auto record = TryParse(blank)) return std::move(*record);
        ReportMissing();
        return blank();
    }

private:
    template <class T>
    std::optional<T> Read(const std::string& text, const char* source, T blank) const {
        if (text.empty()) return std::nullopt;
        std::string error = "values out of range";
        std::optional<T> record = engine::json::Parse<T>(text, &error, std::move(blank));
        if constexpr (requires { record->IsValid(); }) {
            if (record && !record->IsValid()) record.reset();
        }
        if (!record) ReportInvalid(source, error);
        return record;
    }

    std::string BuiltIn() const;
    void ReportInvalid(const char* source, const std::string& error) const;
    void ReportMissing() const;

    std::string builtInName;
    std::string remote;
};

}  // namespace core
