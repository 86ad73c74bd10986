#pragma once

#include <string>

namespace platform {

/// What the device and the app say about themselves, and the small favours a device does.
class Device {
public:
    virtual ~Device() = default;

    virtual bool IsOnline() const = 0;
    virtual std::string AppVersion() const = 0;
    /// Random, made once for each data folder.
    virtual std::string UniqueId() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;
    /// The code of `engine::LANGUAGES` nearest to the user's locale; "EN" when there is none.
    virtual std::string SystemLanguage() const = 0;

    /// Hands an http, https, market or mailto link to the system, never through a shell; refuses any other.
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void KeepScreenOn(bool on) = 0;
    /// One short haptic pulse.
    virtual void Vibrate() = 0;
};

Device& GetDevice();

}  // namespace platform
