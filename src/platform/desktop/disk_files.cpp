/*
 * Keeps files in a data folder and lands the files of a group together as one commit. A plain
 * write made behind goes through queue to one background thread, while a change to the group waits
 * by name in waiting until a commit takes it. Results come back through finished to Poll, which
 * settles commits and runs callbacks on its caller's thread. The mutex guards the queues and the
 * waiting changes. The state of the last commit has no lock: with a writer running, other threads
 * may use it only after WaitForWriter.
 */
#include "platform/desktop/disk_files.h"

#include <fcntl.h>

#include <algorithm>
#include <utility>

#include "engine/log.h"
#include "platform/crypto.h"
#include "platform/desktop/disk_names.h"

// The queue, the group's commit and the writer thread. The start's repair is in disk_recovery.cpp, and every call to
// the system in disk_calls.cpp.

namespace platform {

namespace fs = std::filesystem;
using namespace disk;

DiskFiles::DiskFiles(fs::path folder, Durability durability) : root(std::move(folder)), durability(durability) {
    std::error_code ignored;
    if (!fs::exists(root, ignored) && fs::create_directories(root, ignored)) SyncFolders({root.parent_path()});
    HoldFolder();
    if (durability == Durability::Durable) writer = std::thread(&DiskFiles::RunWriter, this);
}

DiskFiles::~DiskFiles() {
    {
        // Set under the mutex, or the writer could test its condition, miss the change and sleep
        // through the notification. The writer leaves only once the queue is empty, so the join
        // also waits for the queued jobs. Group changes that no commit has taken are not written.
        const std::lock_guard lock(mutex);
        closing = true;
    }
    changed.notify_all();
    if (writer.joinable()) writer.join();
}

bool DiskFiles::Exists(const std::string& name) const {
    if (!StaysInside(name)) return false;
    {
        const std::lock_guard lock(mutex);
        // Memory is asked before the disk, newest first. A staged removal answers false here
        // although the file is still in its place.
        if (const auto change = waiting.find(name); change != waiting.end()) return change->second.bytes.has_value();
        if (Queued(name) || unplaced.contains(name)) return true;
    }
    return Look((root / name).string()) != ENOENT;
}

std::optional<std::string> DiskFiles::Read(const std::string& name, std::size_t most) const {
    if (!StaysInside(name)) return std::nullopt;
    {
        const std::lock_guard lock(mutex);
        if (const auto change = waiting.find(name); change != waiting.end()) return change->second.bytes;
        // A commit's changes stay in waiting until Settle, so looking for plain jobs is enough.
        // The bytes are copied under the lock, for the writer may drop the job as soon as it is
        // released.
        if (const Job* job = Queued(name)) return job->bytes;
        if (const auto kept = unplaced.find(name); kept != unplaced.end()) return kept->second;
    }
    if (IsBeyondALink(name)) return std::nullopt;

    auto bytes = ReadInside((root / name).string(), most);  // a link is not followed out of the folder
    // Needs errno as ReadInside left it, so no other call may come between the two.
    if (!bytes) LogUnreadable(name, errno);
    return bytes;
}

std::vector<std::string> DiskFiles::List(const std::string& folder) const {
    std::vector<std::string> names;
    const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + '/';
    // The checks take the name of a file, so one is made up: for "a/b" they see "a/b/file" and
    // thus cover "b" as well as "a".
    if (!StaysInside(prefix + "file") || IsBeyondALink(prefix + "file")) return names;
    // Queued plain writes must be on the disk before it is listed, for only the group's changes
    // are added from memory below.
    WaitForWriter();
    for (const Entry& entry : Entries(root / folder)) {
        const std::string name = prefix + entry.name;
        if (!entry.isFile || name.ends_with(UNFINISHED_ENDING) || name == COMMIT_RECORD) continue;
        // The backup of a group's file is hidden, but "x.bak" is listed when "x" is not in the
        // group.
        if (name.ends_with(BACKUP_ENDING) && IsGrouped(name.substr(0, name.size() - BACKUP_ENDING.size()))) continue;
        names.push_back(name);
    }
    const std::lock_guard lock(mutex);
    // What waits overrides the disk: a staged write adds its name and a staged removal takes it
    // out. Files in deeper folders are passed over.
    for (const auto& [name, change] : waiting) {
        if (!name.starts_with(prefix) || name.find('/', prefix.size()) != name.npos) continue;
        const auto listed = std::ranges::find(names, name);
        if (change.bytes && listed == names.end()) names.push_back(name);
        if (!change.bytes && listed != names.end()) names.erase(listed);
    }
    for (const auto& [name, bytes] : unplaced) {
        const bool isThere = name.starts_with(prefix) && name.find('/', prefix.size()) == name.npos;
        if (isThere && !waiting.contains(name) && std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
    std::ranges::sort(names);
    return names;
}

bool DiskFiles::Write(const std::string& name, const std::string& bytes) {
    // An older queued write of this name must not land after this one, and CommitNow uses state
    // that belongs to the writer.
    WaitForWriter();
    if (!IsGrouped(name)) return Replace(name, bytes);
    Stage(name, bytes, {});
    // Commits all that waits, not just this file, even while the group is held. After a failure
    // the change stays in waiting, so reads still give the new bytes.
    return CommitNow();
}

void DiskFiles::WriteBehind(const std::string& name, std::string bytes, WriteDone done) {
    if (IsGrouped(name)) return Stage(name, std::move(bytes), std::move(done));
    if (durability == Durability::Immediate) {
        std::string failure;
        const bool succeeded = Replace(name, bytes, &failure);
        // Even without a thread the callback waits for Poll, so it never runs inside the call that
        // made the write.
        if (done) finished.push_back({.callbacks = {std::move(done)}, .succeeded = succeeded, .failure = failure});
        return;
    }
    const std::lock_guard lock(mutex);
    // Only the last job may take newer bytes, or one file would overtake another.
    const bool supersedes = queue.size() > 1 && !queue.back().isCommit && queue.back().name == name;
    Job& job = supersedes ? queue.back() : queue.emplace_back(Job{.name = name});
    job.bytes = std::move(bytes);
    if (done) job.callbacks.push_back(std::move(done));
    changed.notify_all();
}

void DiskFiles::Group(std::vector<std::string> names, std::vector<std::string> folders, Judge given) {
    WaitForWriter();
    judge = std::move(given);
    groupNames.insert(names.begin(), names.end());
    for (std::string& folder : folders) {
        // IsGrouped compares prefixes, so without the slash a folder "a" would also claim "ab/x".
        if (!folder.ends_with('/')) folder += '/';
        groupFolders.push_back(std::move(folder));
    }
    // Comes last, for the repair uses the names, the folders and the judge set above.
    Recover();
}

bool DiskFiles::IsGroupBlocked() const {
    WaitForWriter();
    if (!IsFileOrNothing(root / COMMIT_RECORD)) return true;
    std::set<std::string> names = groupNames;
    for (const auto& [name, digest] : committed) names.insert(name);
    // Made-up names, so that the way into each folder is checked even when no file of it has been
    // committed.
    for (const std::string& folder : groupFolders) names.insert(folder + "file");
    return std::ranges::any_of(names, [&](const std::string& name) {
        const fs::path path = root / name;
        return IsBeyondALink(name) || !IsFileOrNothing(path) || !IsFileOrNothing(BackupOf(path.string()));
    });
}

void DiskFiles::CommitGroup() {
    {
        const std::lock_guard lock(mutex);
        // While held, the flags stay set, so a later call still commits. A retry may have nothing
        // newly staged: its job is then empty, and Commit adds what failed before.
        if (isGroupHeld || (!hasNewChanges && !isRetryDue)) return;
    }
    if (durability == Durability::Immediate) {
        CommitNow();
        return;
    }
    // TakeCommit locks the mutex itself, and it is not recursive, so the lock below must come
    // after.
    Job job = TakeCommit();
    const std::lock_guard lock(mutex);
    queue.push_back(std::move(job));
    changed.notify_all();
}

bool DiskFiles::Remove(const std::string& name) {
    if (!StaysInside(name)) return Refuse("remove", name);
    if (IsBeyondALink(name)) return false;
    if (IsGrouped(name)) {
        Stage(name, std::nullopt, {});
        return true;
    }
    // Otherwise a queued write could put the file back after its removal.
    WaitForWriter();
    if (!Unlink((root / name).string())) return errno == ENOENT || Fail("remove", name);
    SyncFolders({(root / name).parent_path()});
    return true;
}

bool DiskFiles::Rename(const std::string& from, const std::string& to) {
    if (!StaysInside(from)) return Refuse("rename", from);
    if (!StaysInside(to)) return Refuse("rename to", to);
    if (IsBeyondALink(from) || IsBeyondALink(to)) return false;
    WaitForWriter();
    // The record names each file of the group by its content, so a bare move would leave it wrong.
    // The content is read and written under the new name instead, and the old one goes only after
    // that write has succeeded.
    if (IsGrouped(from) || IsGrouped(to)) {
        // Two steps, each durable: at worst a kill between them leaves both.
        const auto bytes = Read(from);
        if (!bytes) return Fail("rename", from);
        if (!Write(to, *bytes)) return false;
        if (!IsGrouped(from)) return Remove(from);
        Stage(from, std::nullopt, {});
        return CommitNow();
    }
    MakeFolders((root / to).parent_path());
    if (!Move((root / from).string(), (root / to).string())) return Fail("rename", from);
    SyncFolders({(root / to).parent_path()});
    return true;
}

void DiskFiles::Flush() {
    // A callback may queue another write.
    for (bool idle = false; !idle;) {
        WaitForWriter();
        Poll();
        const std::lock_guard lock(mutex);
        // The writer adds to finished and takes from the queue under one lock, so both being empty
        // means that no result is still on its way. Staged changes are not committed by this.
        idle = queue.empty() && finished.empty();
    }
}

void DiskFiles::Poll() {
    std::unique_lock lock(mutex);
    if (finished.empty()) return;
    std::deque<Job> jobs = std::exchange(finished, {});
    // Settle locks the mutex again, and so does a callback that writes, so neither may run with it
    // held.
    lock.unlock();
    for (Job& job : jobs) {
        if (job.isCommit) Settle(job);
        for (const auto& callback : job.callbacks) callback({job.succeeded, job.failure});
    }
}

bool DiskFiles::IsGrouped(const std::string& name) const {
    // A name given outright belongs to the group whatever its ending. In a folder "s/", "s/a"
    // belongs, but "s/a.bak" and "s/t/a" do not.
    if (groupNames.contains(name)) return true;
    for (std::string_view ending : {UNFINISHED_ENDING, BACKUP_ENDING, DAMAGED_ENDING}) {
        if (name.ends_with(ending)) return false;
    }
    return std::ranges::any_of(groupFolders, [&](const std::string& folder) {
        return name.starts_with(folder) && name.find('/', folder.size()) == name.npos;
    });
}

void DiskFiles::Stage(const std::string& name, std::optional<std::string> bytes, WriteDone done) {
    const std::lock_guard lock(mutex);
    Waiting& change = waiting[name];
    change.bytes = std::move(bytes);
    // Versions count up from 1 across all names, so a new change never equals taken, which starts
    // at 0, nor a version that a commit already holds.
    change.version = ++versions;
    if (done) change.callbacks.push_back(std::move(done));
    hasNewChanges = true;
}

DiskFiles::Job DiskFiles::TakeCommit() {
    const std::lock_guard lock(mutex);
    Job job{.isCommit = true};
    for (auto& [name, change] : waiting) {
        // A commit under way writes it; if that one fails, the next carries it.
        if (change.taken == change.version) continue;
        change.taken = change.version;
        // The bytes are copied, for reads are answered from waiting until the commit has landed.
        job.commit.push_back({name, change.bytes, change.version});
        std::ranges::move(change.callbacks, std::back_inserter(job.callbacks));
        change.callbacks.clear();
    }
    hasNewChanges = isRetryDue = false;
    return job;
}

bool DiskFiles::CommitNow() {
    Job job = TakeCommit();
    job.succeeded = Commit(job.commit);
    Settle(job);
    const std::lock_guard lock(mutex);
    // Left without isCommit, since Poll would otherwise settle it a second time.
    if (!job.callbacks.empty()) finished.push_back({.callbacks = std::move(job.callbacks), .succeeded = job.succeeded});
    return job.succeeded;
}

void DiskFiles::Settle(const Job& job) {
    failures = job.succeeded ? 0 : failures + 1;
    if (!job.succeeded) return;  // what failed goes into the next commit
    const std::lock_guard lock(mutex);
    for (const Change& change : job.commit) {
        const auto found = waiting.find(change.name);
        // A file staged as version 4, taken, and staged again as 5 stays when the commit of 4
        // lands, for 5 is still to be written.
        if (found != waiting.end() && found->second.version == change.version) waiting.erase(found);
    }
}

bool DiskFiles::Commit(std::vector<Change>& changes) {
    // Must be asked before this commit's own changes are added, or every commit would seem to
    // follow a failure.
    const bool isAfterFailure = !carried.empty();
    for (Change& change : changes) carried.insert_or_assign(change.name, std::move(change));  // always the newer
    changes.clear();
    // Hands the whole set back to the job, so that Settle also drops the changes of earlier
    // failures. After a failed commit of a and b, one of b and c lands the old a with the new b
    // and c.
    for (const auto& [name, change] : carried) changes.push_back(change);
    if (!CommitAll(changes, isAfterFailure)) return false;
    carried.clear();
    return true;
}

bool DiskFiles::CommitAll(const std::vector<Change>& changes, bool isAfterFailure) {
    // Nothing lands over files that the repair has not put back, or it would be built on what they held before.
    if (needsRedo) needsRedo = !Redo();
    if (needsRedo) return false;
    // A retry after a failed repair at the start may carry no changes; the redo above was then all
    // it had to do.
    if (changes.empty()) return true;

    std::vector<std::string> made;
    const auto abandon = [&] {
        for (const std::string& path : made) Unlink(path);
        return false;
    };
    std::set<fs::path> folders{root};
    // Starts from the last commit, for the record names every file of the group and not only the
    // changed ones.
    Contents next = committed;
    for (const Change& change : changes) {
        const fs::path path = root / change.name;
        if (IsBeyondALink(change.name) || !IsFileOrNothing(path) || !IsFileOrNothing(BackupOf(path.string()))) {
            engine::log::Error("Cannot write \"{}\": something that is not a file is in its place", change.name);
            return abandon();
        }
        if (!change.bytes) {
            // Only the record forgets the file for now. It is unlinked once the new record is in
            // place, so an abandoned commit has removed nothing.
            next.erase(change.name);
            continue;
        }
        const std::string digest = Sha256Hex(*change.bytes);
        // Both copies hold it already. After a failure the disk may not, so then all is written again.
        if (const auto found = committed.find(change.name);
            !isAfterFailure && found != committed.end() && found->second == digest) {
            continue;
        }
        MakeFolders(path.parent_path());
        folders.insert(path.parent_path());
        for (const std::string& copy : {UnfinishedOf(path.string()), UnfinishedOf(BackupOf(path.string()))}) {
            // Noted before the write, so that abandon also removes a copy that was cut short.
            made.push_back(copy);
            if (!Store(copy, *change.bytes)) {
                // Comes before abandon, whose unlinking may change errno.
                Fail("write", change.name);
                return abandon();
            }
        }
        next[change.name] = digest;
    }
    if (next == committed && made.empty() && !isAfterFailure) return true;
    // The unfinished copies must be findable on the disk before a record names them, or a power
    // cut could leave a record of content that is nowhere.
    if (!SyncFolders(folders)) return abandon();

    // WriteRecord writes what committed holds, so the new contents go in first and are put back if
    // the record cannot be replaced. A record in place but not synced does not turn back: it
    // already names the new content.
    const Contents previous = std::exchange(committed, next);
    bool isDurable = true;
    if (!WriteRecord(isDurable)) {
        committed = previous;
        return abandon();
    }

    // Committed: from here on a kill is made good by the next start.
    bool succeeded = true;
    for (const Change& change : changes) {
        const std::string path = (root / change.name).string();
        // An unchanged file has no unfinished copies, and moving them would fail.
        if (change.bytes && !std::ranges::count(made, UnfinishedOf(path))) continue;  // it held that already
        if (change.bytes) {
            // The earlier result stands last, so one failure does not keep the files after it from
            // being moved.
            succeeded =
                Move(UnfinishedOf(BackupOf(path)), BackupOf(path)) && Move(UnfinishedOf(path), path) && succeeded;
        } else {
            succeeded = (Unlink(path) || errno == ENOENT) && (Unlink(BackupOf(path)) || errno == ENOENT) && succeeded;
        }
    }
    // Until the folders are synced, a power cut may yet undo the commit: it has not landed, and is made again.
    isDurable = SyncFolders(folders) && isDurable;
    if (!succeeded) {
        Fail("finish the commit of", COMMIT_RECORD);
        needsRedo = !Redo();
        if (needsRedo) return false;
    }
    // False keeps the changes in carried, and the next commit then writes them all again, even
    // those whose digests match.
    return isDurable;
}

bool DiskFiles::WriteRecord(bool& synced) const {
    const std::string path = (root / COMMIT_RECORD).string();
    const CommitRecord record{.files = {committed.begin(), committed.end()}};
    if (!Store(UnfinishedOf(path), engine::json::Write(record)) || !Move(UnfinishedOf(path), path)) {
        Fail("write", COMMIT_RECORD);
        Unlink(UnfinishedOf(path));
        return false;
    }
    synced = SyncFolders({root});
    return true;
}

bool DiskFiles::Replace(const std::string& name, const std::string& bytes, std::string* failure) const {
    const auto fail = [failure](std::string reason) {
        if (failure) *failure = std::move(reason);
        return false;
    };
    if (!StaysInside(name)) {
        Refuse("write", name);
        return fail(NOT_INSIDE);
    }
    if (IsBeyondALink(name)) return fail(BEYOND_A_LINK);
    const fs::path path = root / name;
    const std::string unfinished = UnfinishedOf(path.string());
    MakeFolders(path.parent_path());
    if (!IsReplaceable(path)) {
        engine::log::Error("Cannot write \"{}\": {}", name, NOT_A_FILE);
        return fail(NOT_A_FILE);
    }
    // The old content stays in its place until the rename, so a write that is cut short spoils
    // only the unfinished copy.
    if (!Store(unfinished, bytes) || !Move(unfinished, path.string())) {
        // Taken before the logging and the unlinking, which may change errno.
        const std::string reason = ReasonOfErrno();
        Fail("write", name);
        Unlink(unfinished);
        return fail(reason);
    }
    // The new bytes are already in place here; false says only that they may not outlast a power
    // cut.
    return SyncFolders({path.parent_path()}) || fail("its folder could not be synced");
}

void DiskFiles::RunWriter() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return closing || !queue.empty(); });
        // Reached with an empty queue only when closing, so jobs still queued at that time are
        // done first.
        if (queue.empty()) return;
        // The reference outlives the lock: adding to the back of a deque moves no element, and
        // only this thread removes the front.
        Job& job = queue.front();
        lock.unlock();
        job.succeeded = job.isCommit ? Commit(job.commit) : Replace(job.name, job.bytes, &job.failure);
        lock.lock();
        finished.push_back(std::move(job));
        queue.pop_front();
        changed.notify_all();
    }
}

void DiskFiles::WaitForWriter() const {
    std::unique_lock lock(mutex);
    // A job leaves the queue only when it is done, so empty also means that none is under way.
    // Must not be called with the mutex held, nor on the writer thread, which would wait for
    // itself.
    changed.wait(lock, [this] { return queue.empty(); });
}

const DiskFiles::Job* DiskFiles::Queued(const std::string& name) const {
    // Searched from the back, for one file may be queued twice, as in A, B, A, and the last holds
    // the newest bytes.
    const auto job = std::find_if(queue.rbegin(), queue.rend(),
                                  [&](const Job& each) { return !each.isCommit && each.name == name; });
    return job == queue.rend() ? nullptr : &*job;
}

}  // namespace platform
