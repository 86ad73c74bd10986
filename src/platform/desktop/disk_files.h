#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

#include "platform/desktop/file_descriptor.h"
#include "platform/files.h"

struct stat;

namespace platform {

enum class Durability {
    Durable,    ///< writes are synced to the disk, and `WriteBehind` uses one background thread
    Immediate,  ///< for tests: no syncing and no thread, with callbacks at the next `Poll`
};

/// The changes that reach the disk: what a kill can fall between.
enum class DiskStep { Write, Sync, Rename, Link, Remove };

/// The data folder on a real disk. A file is written beside its place, readable by its owner only, and then renamed.
///
/// A group's commit writes two copies of each changed file beside its place, "<name>.writing" and "<name>.bak.writing",
/// and then replaces the commit record, which names the content of every file of the group by its digest. That
/// replacement is the commit: the renames that follow are redone from the record by the next start when a kill cuts
/// them short, and what was written before it is thrown away. So each file has a second copy, "<name>.bak", from the
/// same commit as every other file's, to fall back on when the first is damaged.
class DiskFiles : public Files {
public:
    /// Names the content of the group's files and of their backups.
    static constexpr const char* COMMIT_RECORD = "saves.commit";

    DiskFiles(std::filesystem::path root, Durability durability);
    /// Finishes the queued writes without running their callbacks.
    ~DiskFiles() override;

    const std::filesystem::path& Root() const override { return root; }
    int Folder() const override;
    /// Anything at that name counts, a folder or a broken link too, for it must not be taken for a missing file.
    bool Exists(const std::string& name) const override;
    std::optional<std::string> Read(const std::string& name, std::size_t most = MAX_SIZE) const override;
    std::vector<std::string> List(const std::string& folder) const override;

    /// A file of the group is committed with the rest of what waits.
    bool Write(const std::string& name, const std::string& bytes) override;
    void WriteBehind(const std::string& name, std::string bytes, WriteDone done = {}) override;
    void Group(std::vector<std::string> names, std::vector<std::string> folders, Judge judge = {}) override;
    void HoldGroup(bool held) override { isGroupHeld = held; }
    void CommitGroup() override;
    int GroupFailures() const override { return failures; }
    void RetryGroup() override { isRetryDue = failures > 0; }
    bool IsGroupBlocked() const override;
    /// A file that was not there counts as removed. For a file of the group the removal waits for its commit.
    bool Remove(const std::string& name) override;
    /// Replaces `to` when it exists.
    bool Rename(const std::string& from, const std::string& to) override;
    void Flush() override;
    void Poll() override;

    /// The content of a regular file as it is on the disk, up to one byte past `MAX_SIZE`. Never waits on a pipe.
    static std::optional<std::string> ReadWhole(const std::string& path, int flags = 0, std::size_t most = MAX_SIZE);

protected:
    /// Asked before each change reaches the disk; when it says no, that change and every later one fail as though
    /// the process had died just then. A test may cut a write short after `keep` bytes.
    virtual bool Proceed(DiskStep step, std::size_t* keep) const {
        (void)step, (void)keep;
        return true;
    }

private:
    /// The digest of each file's content, by name; an absent file has no entry.
    using Contents = std::map<std::string, std::string>;

    struct Change {
        std::string name;
        std::optional<std::string> bytes;  ///< none removes the file
        std::uint64_t version = 0;
    };

    struct Job {
        std::string name;
        std::string bytes;
        std::vector<Change> commit;  ///< for a group's commit, instead of the name and bytes
        bool isCommit = false;
        std::vector<WriteDone> callbacks;
        bool succeeded = false;
        std::string failure;  ///< why a write of one file did not land
    };

    /// A change of the group that has not been committed yet.
    struct Waiting {
        std::optional<std::string> bytes;
        std::uint64_t version = 0;
        std::vector<WriteDone> callbacks;
        std::uint64_t taken = 0;  ///< the version that a commit under way holds
    };

    bool IsGrouped(const std::string& name) const;

    // The commit (disk_files.cpp).
    void Stage(const std::string& name, std::optional<std::string> bytes, WriteDone done);
    /// The job of a commit of all that waits; its callbacks are taken from the waiting changes.
    Job TakeCommit();
    /// On the writer's side. Lands the changes as one, with those of the commits before it that failed, which it adds
    /// to `changes`.
    bool Commit(std::vector<Change>& changes);
    /// The same, once what failed before has been added.
    bool CommitAll(const std::vector<Change>& changes, bool isAfterFailure);
    /// False when it could not be put in place; `synced` says whether it was synced too.
    bool WriteRecord(bool& synced) const;
    /// Commits what waits on this thread; the callbacks run at the next `Poll`.
    bool CommitNow();
    /// Drops the waiting changes that a successful commit has landed, unless they have changed again since.
    void Settle(const Job& job);
    /// A file outside the group, written beside its place and renamed.
    /// On a failure, `failure` (when given) says why.
    bool Replace(const std::string& name, const std::string& bytes, std::string* failure = nullptr) const;

    // The start's repair (disk_recovery.cpp).
    /// Puts both copies of every file of the group in place from whichever copy holds what the record names, and
    /// sets aside the copies that hold something else. A file with no sound copy left is dropped from the record.
    /// False when a copy could not be put in place.
    bool Redo();
    /// At binding: reads the record and redoes it.
    void Recover();

    // The calls to the system (disk_calls.cpp). Paths are whole; names are inside the data folder. Each path is reached
    // from the data folder with no link followed on the way: one there fails the call.
    struct Entry {
        std::string name;
        bool isFile = false;
    };

    /// At construction, once the data folder is there: holds it open.
    void HoldFolder();
    FileDescriptor Open(const std::string& path, int flags, mode_t mode = 0) const;

    /// 0 when something is at the path, a link too, and the reason otherwise; `status` is filled in when given. A link
    /// or a file on the way gives ELOOP or ENOTDIR: something that is not the data folder's stands in the name's place.
    int Look(const std::string& path, struct stat* status = nullptr) const;
    /// Whether nothing, a file or a link is there: what a rename may replace.
    bool IsReplaceable(const std::filesystem::path& path) const;
    /// The files of the group are files: anything else in a place of theirs is left alone and stops their commits.
    bool IsFileOrNothing(const std::filesystem::path& path) const;
    /// What a folder holds; none when it cannot be read.
    std::vector<Entry> Entries(const std::filesystem::path& folder) const;
    void MakeFolders(const std::filesystem::path& folder) const;
    /// Whether a folder on the way to the name is a link, or anything else than a folder; the first time, logs it.
    bool IsBeyondALink(const std::string& name) const;
    /// Logs, once for each name, that something is there which cannot be read.
    void LogUnreadable(const std::string& name, int error) const;
    bool Store(const std::string& path, std::string_view bytes) const;
    bool Sync(int file) const;
    bool Link(const std::string& from, const std::string& to) const;
    bool Move(const std::string& from, const std::string& to) const;
    bool Unlink(const std::string& path) const;
    /// False, with a log line, when one could not be synced.
    bool SyncFolders(const std::set<std::filesystem::path>& folders) const;
    std::optional<std::string> DigestOf(const std::string& path) const;
    /// What `ReadWhole` gives of a path beneath the data folder, which is never followed out of it.
    std::optional<std::string> ReadInside(const std::string& path, std::size_t most = MAX_SIZE) const;
    /// The name in the data folder of a path inside it.
    std::string NameOf(const std::string& path) const;
    /// A name beside `name` that no file has yet.
    std::string FreeName(const std::string& name, std::string_view ending) const;
    /// Whether a file set aside beside `name` holds these bytes already.
    bool IsKeptAside(const std::string& name, std::string_view bytes) const;

    FileDescriptor rootFolder{-1};
    int rootError = 0;  ///< why it could not be opened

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
    bool closing = false;
    std::thread writer;

    // The group. What waits is the main thread's; the record of the last commit is the writer's.
    std::set<std::string> groupNames;
    std::vector<std::string> groupFolders;
    std::map<std::string, Waiting> waiting;
    std::uint64_t versions = 0;
    bool isGroupHeld = false;
    bool hasNewChanges = false;
    bool isRetryDue = false;
    int failures = 0;
    Judge judge;
    Contents committed;
    bool needsRedo = false;
    bool isStarting = false;  ///< while binding repairs what it finds
    /// The writer's: what failed commits held, by name, for the next one to land.
    std::map<std::string, Change> carried;
    /// What the record names of files whose places the repair could not fill, by name; reads take it from here.
    std::map<std::string, std::string> unplaced;

    /// What `Read` has found that cannot be read, so that each is logged once.
    mutable std::set<std::string> unreadable;
};

}  // namespace platform
