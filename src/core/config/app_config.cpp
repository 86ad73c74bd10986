/*
 * Answers questions about the loaded extra jobs and device ids by scanning their lists, and gives
 * the JSON keys under which the records are read. The scans keep no index, so they follow a
 * changed list at once.
 */
#include "core/config/app_config.h"

#include <algorithm>

#include "engine/json.h"

namespace core {

const ExtraJob* ExtraJobData::GetExtraJob(int chapter, int id) const {
    const auto found =
        std::ranges::find_if(ExtraJobs, [&](const ExtraJob& job) { return job.chapter == chapter && job.id == id; });
    // The pointer goes into `ExtraJobs`, so it must not be kept once that list changes or its
    // owner goes away.
    return found == ExtraJobs.end() ? nullptr : &*found;
}

int ExtraJobData::GetRewardExtraJob(int chapter, int id) const {
    const ExtraJob* job = GetExtraJob(chapter, id);
    return job ? job->reward : 0;
}

int ExtraJobData::GetExtraJobId(int chapter) const {
    // The first entry of the chapter wins: with levels 4 and 9 listed for chapter 1 in that order,
    // this gives 4.
    const auto found = std::ranges::find(ExtraJobs, chapter, &ExtraJob::chapter);
    return found == ExtraJobs.end() ? NO_EXTRA_JOB : found->id;
}

bool DeviceIdData::CheckDeviceId(const std::string& id) const {
    // Every guest has the empty user id, so an empty entry must not match it.
    return !id.empty() && std::ranges::count(deviceId, id) > 0;
}

void ExtraJob::Describe(engine::json::Fields& field) {
    field("chapter", chapter)("id", id)("reward", reward);
}

void ExtraJobData::Describe(engine::json::Fields& field) {
    field("ExtraJobs", ExtraJobs);
}

void VersionApp::Describe(engine::json::Fields& field) {
    field("androidVersion", androidVersion)("iosVersion", iosVersion);
}

void DeviceIdData::Describe(engine::json::Fields& field) {
    field("deviceId", deviceId);
}

void ABTestShop::Describe(engine::json::Fields& field) {
    field("showshop", showshop)("rewardwin", rewardwin);
}

void RemoteCMPData::Describe(engine::json::Fields& field) {
    field("type", type);
}

}  // namespace core
