#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

/// The game's log. Any thread may write to it.
namespace engine::log {

enum class Level { Info, Warning, Error };

void Write(Level level, const std::string& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(arguments...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(arguments...)));
}

/// A playtest fails on any error that its script has not announced.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(arguments...)));
}

/// Hears every line for as long as it lives. With no listener at all, warnings and errors go to standard error.
class Listener {
public:
    explicit Listener(std::function<void(Level, const std::string&)> hear);
    Listener(const Listener&) = delete;
    ~Listener();

private:
    friend void Write(Level, const std::string&);

    std::function<void(Level, const std::string&)> hear;
};

}  // namespace engine::log
