#pragma once

#include "platform/device.h"

namespace platform {

class Files;

/// A desktop computer. It has nothing to vibrate, and counts as online unless the setting "offline" says otherwise,
/// since the stand-in services need no network.
class DesktopDevice : public Device {
public:
    DesktopDevice(Files& files, std::string appVersion);

    bool IsOnline() const override;
    std::string AppVersion() const override { return appVersion; }
    std::string UniqueId() const override { return uniqueId; }
    std::string Model() const override;
    std::string OperatingSystem() const override;
    std::string SystemLanguage() const override;

    void OpenUrl(const std::string& url) override;
    void KeepScreenOn(bool on) override;
    void Vibrate() override {}

private:
    std::string appVersion;
    std::string uniqueId;
};

}  // namespace platform
