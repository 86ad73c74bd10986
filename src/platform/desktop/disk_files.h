#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "platform/files.h"

namespace platform {

enum class Durability {
    Durable,    ///< writes are synced to the disk, and `WriteBehind` uses one background thread
    Immediate,  ///< for tests: no syncing and no thread, with callbacks at the next `Poll`
};

/// The data folder on a real disk. A file is written beside its place, readable by its owner only, and then renamed.
class DiskFiles : public Files {
public:
    DiskFiles(std::filesystem::path root, Durability durability);
    /// Finishes the queued writes without running their callbacks.
    ~DiskFiles() override;

    const std::filesystem::path& Root() const override { return root; }
    bool Exists(const std::string& name) const override;
    std::optional<std::string> Read(const std::string& name) const override;
    std::vector<std::string> List(const std::string& folder) const override;

    bool Write(const std::string& name, const std::string& bytes) override;
    void WriteBehind(const std::string& name, std::string bytes, std::function<void(bool)> done = {}) override;
    void KeepBehind(const std::string& follower, const std::string& leader) override;
    /// A file that was not there counts as removed.
    bool Remove(const std::string& name) override;
    /// Replaces `to` when it exists.
    bool Rename(const std::string& from, const std::string& to) override;
    void Flush() override;
    void Poll() override;

private:
    struct Job {
        std::string name;
        std::string bytes;
        std::vector<std::function<void(bool)>> callbacks;
        bool succeeded = false;
    };

    /// `Replace`, unless the file's leader is out of date.
    bool Store(const std::string& name, const std::string& bytes);
    bool Replace(const std::string& name, const std::string& bytes) const;
    void RunWriter();
    void WaitForWriter() const;
    /// The latest queued write of a file. The caller holds the mutex.
    const Job* Queued(const std::string& name) const;

    const std::filesystem::path root;
    const Durability durability;

    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    std::deque<Job> queue;  ///< its front stays in place while it is being written
    std::deque<Job> finished;
    std::map<std::string, std::string> leaders;  ///< by follower
    std::set<std::string> outOfDate;             ///< the files whose last write failed
    bool closing = false;
    std::thread writer;
};

}  // namespace platform
