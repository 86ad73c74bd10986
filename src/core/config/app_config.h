#pragma once

#include <string>
#include <vector>

namespace engine::json {
class Fields;
}

namespace core {

struct ExtraJob {
    int chapter = 0;
    int id = 0;
    int reward = 0;

    void Describe(engine::json::Fields& field);
};

/// The levels that the map marks as a restaurant's extra job, "extrajob_data".
struct ExtraJobData {
    /// Beyond every restaurant's last level.
    static constexpr int NO_EXTRA_JOB = 100;

    std::vector<ExtraJob> ExtraJobs;

    bool IsExtraJob(int chapter, int id) const { return GetExtraJob(chapter, id) != nullptr; }
    const ExtraJob* GetExtraJob(int chapter, int id) const;
    int GetRewardExtraJob(int chapter, int id) const;
    int GetExtraJobId(int chapter) const;

    void Describe(engine::json::Fields& field);
};

/// The newest published versions, "version_data".
struct VersionApp {
    std::string androidVersion;
    std::string iosVersion;

    void Describe(engine::json::Fields& field);
};

/// The devices and users that see the developer tools, "deviceid_data".
struct DeviceIdData {
    std::vector<std::string> deviceId;

    bool CheckDeviceId(const std::string& id) const;

    void Describe(engine::json::Fields& field);
};

struct ABTestShop {
    std::string showshop;
    std::string rewardwin;

    void Describe(engine::json::Fields& field);
};

struct RemoteCMPData {
    int type = 0;

    void Describe(engine::json::Fields& field);
};

}  // namespace core
