#include "platform/desktop/disk_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/json.h"
#include "engine/log.h"
#include "platform/crypto.h"
#include "platform/desktop/file_descriptor.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view UNFINISHED_ENDING = ".writing";
constexpr std::string_view BACKUP_ENDING = ".bak";
constexpr std::string_view DAMAGED_ENDING = ".bad";
constexpr mode_t OWNER_FILE = S_IRUSR | S_IWUSR;

struct CommitRecord {
    std::map<std::string, std::string> files;  ///< the digest of each file's content

    void Describe(engine::json::Fields& field) { field("files", files); }
};

bool StaysInside(std::string_view name) {
    for (std::size_t slash; (slash = name.find('/')) != name.npos; name.remove_prefix(slash + 1)) {
        if (!IsPlainFileName(name.substr(0, slash))) return false;
    }
    return IsPlainFileName(name);
}

/// Logs the reason that `errno` gives.
bool Fail(std::string_view verb, const std::string& name) {
    const std::string reason = std::generic_category().message(errno);
    engine::log::Error("Cannot {} \"{}\": {}", verb, name, reason);
    return false;
}

bool Refuse(std::string_view verb, const std::string& name) {
    engine::log::Error("Cannot {} \"{}\": not a name inside the data folder", verb, name);
    return false;
}

/// Whether nothing, a file or a link is there: what a rename may replace.
bool IsReplaceable(const fs::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return errno == ENOENT;
    return S_ISREG(status.st_mode) || S_ISLNK(status.st_mode);
}

/// The files of the group are files: anything else in a place of theirs is left alone and stops their commits.
bool IsFileOrNothing(const fs::path& path) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return errno == ENOENT;
    return S_ISREG(status.st_mode);
}

std::string BackupOf(const std::string& name) {
    return name + std::string(BACKUP_ENDING);
}

std::string UnfinishedOf(const std::string& name) {
    return name + std::string(UNFINISHED_ENDING);
}

}  // namespace

bool DiskFiles::IsBeyondALink(const std::string& name) const {
    const std::string reason = ForeignFolderOf(root, root / name);
    if (reason.empty()) return false;
    const std::lock_guard lock(mutex);
    if (unreadable.insert(reason).second) {
        engine::log::Error("{}, and is not followed: nothing of the game's is kept outside the data folder", reason);
    }
    return true;
}

DiskFiles::DiskFiles(fs::path folder, Durability durability) : root(std::move(folder)), durability(durability) {
    std::error_code ignored;
    if (!fs::exists(root, ignored) && fs::create_directories(root, ignored)) SyncFolders({root.parent_path()});
    if (durability == Durability::Durable) writer = std::thread(&DiskFiles::RunWriter, this);
}

DiskFiles::~DiskFiles() {
    {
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
        if (const auto change = waiting.find(name); change != waiting.end()) return change->second.bytes.has_value();
        if (Queued(name) || unplaced.contains(name)) return true;
    }
    struct stat status {};
    return lstat((root / name).c_str(), &status) == 0 || errno != ENOENT;
}

std::optional<std::string> DiskFiles::Read(const std::string& name, std::size_t most) const {
    if (!StaysInside(name)) return std::nullopt;
    {
        const std::lock_guard lock(mutex);
        if (const auto change = waiting.find(name); change != waiting.end()) return change->second.bytes;
        if (const Job* job = Queued(name)) return job->bytes;
        if (const auto kept = unplaced.find(name); kept != unplaced.end()) return kept->second;
    }
    if (IsBeyondALink(name)) return std::nullopt;

    auto bytes = ReadWhole((root / name).string(), O_NOFOLLOW, most);  // a link is not followed out of the folder
    if (!bytes) LogUnreadable(name, errno);
    return bytes;
}

std::vector<std::string> DiskFiles::List(const std::string& folder) const {
    std::vector<std::string> names;
    const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + '/';
    if (!StaysInside(prefix + "file") || IsBeyondALink(prefix + "file")) return names;
    WaitForWriter();
    std::error_code error, ignored;
    for (fs::directory_iterator entry(root / folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = prefix + entry->path().filename().string();
        if (!entry->is_regular_file(ignored) || name.ends_with(UNFINISHED_ENDING) || name == COMMIT_RECORD) continue;
        if (name.ends_with(BACKUP_ENDING) && IsGrouped(name.substr(0, name.size() - BACKUP_ENDING.size()))) continue;
        names.push_back(name);
    }
    const std::lock_guard lock(mutex);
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
    WaitForWriter();
    if (!IsGrouped(name)) return Replace(name, bytes);
    Stage(name, bytes, {});
    return CommitNow();
}

void DiskFiles::WriteBehind(const std::string& name, std::string bytes, std::function<void(bool)> done) {
    if (IsGrouped(name)) return Stage(name, std::move(bytes), std::move(done));
    if (durability == Durability::Immediate) {
        const bool succeeded = Replace(name, bytes);
        if (done) finished.push_back({.callbacks = {std::move(done)}, .succeeded = succeeded});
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

void DiskFiles::Group(std::vector<std::string> names, std::vector<std::string> folders, IsWhole isWhole) {
    WaitForWriter();
    isWholeFile = std::move(isWhole);
    groupNames.insert(names.begin(), names.end());
    for (std::string& folder : folders) {
        if (!folder.ends_with('/')) folder += '/';
        groupFolders.push_back(std::move(folder));
    }
    Recover();
}

void DiskFiles::LogUnreadable(const std::string& name, int error) const {
    struct stat status {};
    if (lstat((root / name).c_str(), &status) != 0 && errno == ENOENT) return;
    const std::lock_guard lock(mutex);
    if (!unreadable.insert(name).second) return;
    const std::string reason = S_ISREG(status.st_mode) ? std::generic_category().message(error) : "it is not a file";
    engine::log::Warning("\"{}\" cannot be read, and is taken as missing: {}", name, reason);
}

bool DiskFiles::IsGroupBlocked() const {
    WaitForWriter();
    if (!IsFileOrNothing(root / COMMIT_RECORD)) return true;
    std::set<std::string> names = groupNames;
    for (const auto& [name, digest] : committed) names.insert(name);
    for (const std::string& folder : groupFolders) names.insert(folder + "file");
    return std::ranges::any_of(names, [&](const std::string& name) {
        const fs::path path = root / name;
        return IsBeyondALink(name) || !IsFileOrNothing(path) || !IsFileOrNothing(BackupOf(path.string()));
    });
}

void DiskFiles::CommitGroup() {
    {
        const std::lock_guard lock(mutex);
        if (isGroupHeld || (!hasNewChanges && !isRetryDue)) return;
    }
    if (durability == Durability::Immediate) {
        CommitNow();
        return;
    }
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
    if (IsGrouped(from) || IsGrouped(to)) {
        // Two steps, each durable: at worst a kill between them leaves both.
        const auto bytes = Read(from);
        if (!bytes) return Fail("rename", from);
        if (!Write(to, *bytes)) return false;
        if (!IsGrouped(from)) return Remove(from);
        Stage(from, std::nullopt, {});
        return CommitNow();
    }
    std::error_code ignored;
    fs::create_directories((root / to).parent_path(), ignored);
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
        idle = queue.empty() && finished.empty();
    }
}

void DiskFiles::Poll() {
    std::unique_lock lock(mutex);
    if (finished.empty()) return;
    std::deque<Job> jobs = std::exchange(finished, {});
    lock.unlock();
    for (Job& job : jobs) {
        if (job.isCommit) Settle(job);
        for (const auto& callback : job.callbacks) callback(job.succeeded);
    }
}

bool DiskFiles::IsGrouped(const std::string& name) const {
    if (groupNames.contains(name)) return true;
    for (std::string_view ending : {UNFINISHED_ENDING, BACKUP_ENDING, DAMAGED_ENDING}) {
        if (name.ends_with(ending)) return false;
    }
    return std::ranges::any_of(groupFolders, [&](const std::string& folder) {
        return name.starts_with(folder) && name.find('/', folder.size()) == name.npos;
    });
}

void DiskFiles::Stage(const std::string& name, std::optional<std::string> bytes, std::function<void(bool)> done) {
    const std::lock_guard lock(mutex);
    Waiting& change = waiting[name];
    change.bytes = std::move(bytes);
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
    if (!job.callbacks.empty()) finished.push_back({.callbacks = std::move(job.callbacks), .succeeded = job.succeeded});
    return job.succeeded;
}

void DiskFiles::Settle(const Job& job) {
    failures = job.succeeded ? 0 : failures + 1;
    if (!job.succeeded) return;  // what failed goes into the next commit
    const std::lock_guard lock(mutex);
    for (const Change& change : job.commit) {
        const auto found = waiting.find(change.name);
        if (found != waiting.end() && found->second.version == change.version) waiting.erase(found);
    }
}

bool DiskFiles::Commit(std::vector<Change>& changes) {
    const bool isAfterFailure = !carried.empty();
    for (Change& change : changes) carried.insert_or_assign(change.name, std::move(change));  // always the newer
    changes.clear();
    for (const auto& [name, change] : carried) changes.push_back(change);
    if (!CommitAll(changes, isAfterFailure)) return false;
    carried.clear();
    return true;
}

bool DiskFiles::CommitAll(const std::vector<Change>& changes, bool isAfterFailure) {
    // Nothing lands over files that the repair has not put back, or it would be built on what they held before.
    if (needsRedo) needsRedo = !Redo();
    if (needsRedo) return false;
    if (changes.empty()) return true;

    std::vector<std::string> made;
    const auto abandon = [&] {
        for (const std::string& path : made) Unlink(path);
        return false;
    };
    std::set<fs::path> folders{root};
    Contents next = committed;
    for (const Change& change : changes) {
        const fs::path path = root / change.name;
        if (IsBeyondALink(change.name) || !IsFileOrNothing(path) || !IsFileOrNothing(BackupOf(path.string()))) {
            engine::log::Error("Cannot write \"{}\": something that is not a file is in its place", change.name);
            return abandon();
        }
        if (!change.bytes) {
            next.erase(change.name);
            continue;
        }
        const std::string digest = Sha256Hex(*change.bytes);
        // Both copies hold it already. After a failure the disk may not, so then all is written again.
        if (const auto found = committed.find(change.name);
            !isAfterFailure && found != committed.end() && found->second == digest) {
            continue;
        }
        std::error_code ignored;
        fs::create_directories(path.parent_path(), ignored);
        folders.insert(path.parent_path());
        for (const std::string& copy : {UnfinishedOf(path.string()), UnfinishedOf(BackupOf(path.string()))}) {
            made.push_back(copy);
            if (!Store(copy, *change.bytes)) {
                Fail("write", change.name);
                return abandon();
            }
        }
        next[change.name] = digest;
    }
    if (next == committed && made.empty() && !isAfterFailure) return true;
    if (!SyncFolders(folders)) return abandon();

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
        if (change.bytes && !std::ranges::count(made, UnfinishedOf(path))) continue;  // it held that already
        if (change.bytes) {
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

bool DiskFiles::Redo() {
    bool isComplete = true, isAdopted = false;
    std::set<fs::path> folders{root};
    std::vector<std::string> lost;
    std::map<std::string, std::string> kept;
    for (auto& [name, digest] : committed) {
        if (IsBeyondALink(name)) {
            isComplete = false;
            continue;
        }
        const std::string path = (root / name).string();
        folders.insert(fs::path(path).parent_path());
        const std::string places[] = {path, BackupOf(path)};
        const std::string unfinished[] = {UnfinishedOf(path), UnfinishedOf(BackupOf(path))};
        std::optional<std::string> sound;
        bool isRollingForward = false;  // then what the places hold is only older, not damaged
        for (const std::string& copy : {unfinished[0], unfinished[1], places[0], places[1]}) {
            if (sound || DigestOf(copy) != digest) continue;
            sound = ReadWhole(copy);
            isRollingForward = copy.ends_with(UNFINISHED_ENDING);
        }
        // No commit leaves both copies alike and unnamed by the record, so it is the record that was damaged.
        if (const auto held = DigestOf(places[0]); !sound && held && held == DigestOf(places[1])) {
            engine::log::Error("The commit record does not name what both copies of \"{}\" hold; they are kept", name);
            digest = *held;
            sound = ReadWhole(places[0]);
        }
        // Nor does the game write a file that is not whole. When the record names one all the same, a tool rewrote
        // it and the record, and the other copy, when it is whole, holds the last commit that the game made. The
        // record names that one before the tool's copy is set aside, so that a kill in between loses neither.
        if (isStarting && isWholeFile && sound && !isRollingForward && !isWholeFile(name, *sound)) {
            for (const std::string& place : places) {
                if (DigestOf(place) == digest) continue;
                auto bytes = ReadWhole(place, O_NOFOLLOW);
                if (!bytes || bytes->size() > MAX_SIZE || !isWholeFile(name, *bytes)) continue;
                engine::log::Error("\"{}\" is what the commit record names, but it is not whole: \"{}\" is taken", name,
                                   NameOf(place));
                digest = Sha256Hex(*bytes);
                sound = std::move(bytes);
                bool synced = true;
                isComplete = WriteRecord(synced) && synced && isComplete;
                break;
            }
        }
        // Nor does any commit leave a whole file that the record does not name with no unfinished one beside it: a
        // person put it there, from another computer perhaps, and means it to be played. Its time says nothing.
        bool isTaken = false;
        const bool isUnfinished = std::ranges::any_of(unfinished, [](const std::string& copy) {
            struct stat status {};
            return lstat(copy.c_str(), &status) == 0;
        });
        if (isStarting && isWholeFile && !isUnfinished && DigestOf(places[0]) != digest) {
            auto bytes = ReadWhole(places[0], O_NOFOLLOW);
            if (bytes && bytes->size() <= MAX_SIZE && isWholeFile(name, *bytes)) {
                engine::log::Warning("\"{}\" is not what the last commit left, but a whole file: it is taken", name);
                digest = Sha256Hex(*bytes);
                sound = std::move(bytes);
                isRollingForward = false;
                isTaken = isAdopted = true;
            }
        }
        bool isPlaced = true, isObstructed = false;
        // Each place keeps what it holds when that is sound, and is filled from a sound copy otherwise.
        for (const std::string& place : places) {
            if (DigestOf(place) == digest) continue;
            if (!IsFileOrNothing(place)) {
                engine::log::Error("\"{}\" is not a file, and is left as it is", NameOf(place));
                isPlaced = false;
                isObstructed = true;
                continue;
            }
            if (access(place.c_str(), F_OK) == 0 && !isRollingForward) {
                const std::string aside = FreeName(place, DAMAGED_ENDING);
                if (isTaken) {
                    engine::log::Warning("\"{}\" held what came before it, and is kept as \"{}\"", NameOf(place),
                                         NameOf(aside));
                } else {
                    engine::log::Error("\"{}\" is damaged and is set aside as \"{}\"", NameOf(place), NameOf(aside));
                }
                if (!Move(place, aside)) isPlaced = Fail("set aside", NameOf(place));
            }
            const std::string filling = UnfinishedOf(place) + "2";
            if (sound && (!Store(filling, *sound) || !Move(filling, place))) {
                isPlaced = Fail("put back", NameOf(place));
                Unlink(filling);
            }
        }
        if (!sound) {
            engine::log::Error("\"{}\" has no sound copy left, and starts afresh", name);
            lost.push_back(name);
        } else if (isPlaced) {
            for (const std::string& copy : unfinished) Unlink(copy);
        } else if (!isObstructed) {
            engine::log::Error("Cannot put \"{}\" back in place, so the game plays on from its sound copy and saves "
                               "nothing until it can",
                               name);
            kept[name] = *sound;
        }
        isComplete &= isPlaced;
    }
    for (const std::string& name : lost) committed.erase(name);
    isComplete = SyncFolders(folders) && isComplete;
    // What was taken is committed, so that the next start does not take it for damage.
    bool synced = true;
    if (isAdopted && isComplete) isComplete = WriteRecord(synced) && synced;
    const std::lock_guard lock(mutex);
    unplaced = std::move(kept);
    return isComplete;
}

void DiskFiles::Recover() {
    Unlink(UnfinishedOf((root / COMMIT_RECORD).string()));  // a commit that a kill cut short before it came to be
    // A link would be read and then replaced, and Play must wait until it is gone.
    const bool isRecordAFile = IsFileOrNothing(root / COMMIT_RECORD);
    const auto text = isRecordAFile ? ReadWhole((root / COMMIT_RECORD).string()) : std::nullopt;
    if (!isRecordAFile) engine::log::Error("\"{}\" is not a file, and is left as it is", COMMIT_RECORD);
    std::string error;
    auto record = text ? engine::json::Parse<CommitRecord>(*text, &error) : std::nullopt;
    // A name from outside the group would have the redo move files that are not the game's.
    const auto isStranger = [&](const auto& entry) { return !StaysInside(entry.first) || !IsGrouped(entry.first); };
    if (record) {
        if (const auto stranger = std::ranges::find_if(record->files, isStranger); stranger != record->files.end()) {
            error = fmt::format("it names \"{}\", which is none of the saves", stranger->first);
            record.reset();
        }
    }
    if (text && !record) {
        engine::log::Error("The commit record is damaged ({}); the saves are taken as they are", error);
        Move((root / COMMIT_RECORD).string(), FreeName((root / COMMIT_RECORD).string(), DAMAGED_ENDING));
    }
    if (record) committed = {record->files.begin(), record->files.end()};

    std::set<std::string> names(groupNames.begin(), groupNames.end());
    for (const std::string& folder : groupFolders) {
        if (IsBeyondALink(folder + "file")) continue;
        std::error_code error;
        for (fs::directory_iterator entry(root / folder, error), end; !error && entry != end; entry.increment(error)) {
            std::string name = folder + entry->path().filename().string();
            for (std::string_view ending : {UNFINISHED_ENDING, BACKUP_ENDING}) {
                if (name.ends_with(ending)) name.resize(name.size() - ending.size());
            }
            names.insert(std::move(name));
        }
    }
    for (const std::string& name : names) {
        if (!IsGrouped(name) || committed.contains(name) || IsBeyondALink(name)) continue;
        // Written by a commit that never came to be, or left by one that removed it.
        const std::string path = (root / name).string();
        for (const std::string& copy : {UnfinishedOf(path), UnfinishedOf(BackupOf(path))}) Unlink(copy);
        // A file of a folder may have been removed by the last commit. A named file never is: it is written anew in
        // the commit that removes it, so the record that leaves it out is damaged, and the file is kept.
        const bool isRemoved = record && !groupNames.contains(name);
        if (isRemoved) {
            if (access(path.c_str(), F_OK) == 0) {
                engine::log::Warning("\"{}\" is not in the commit record, and is removed as its last commit asked",
                                     name);
            }
            for (const std::string& copy : {path, BackupOf(path)}) Unlink(copy);
        } else if (const auto digest = DigestOf(path)) {
            if (record) engine::log::Error("The commit record leaves out \"{}\", which is kept as it is", name);
            committed[name] = *digest;  // or from an earlier version of the game, which kept no record
        }
    }
    isStarting = true;
    needsRedo = !Redo();
    isStarting = false;
    if (needsRedo) failures = 1;
}

std::string DiskFiles::NameOf(const std::string& path) const {
    return fs::path(path).lexically_relative(root).string();
}

bool DiskFiles::Replace(const std::string& name, const std::string& bytes) const {
    if (!StaysInside(name)) return Refuse("write", name);
    if (IsBeyondALink(name)) return false;
    const fs::path path = root / name;
    const std::string unfinished = UnfinishedOf(path.string());
    std::error_code ignored;
    fs::create_directories(path.parent_path(), ignored);
    if (!IsReplaceable(path)) {
        engine::log::Error("Cannot write \"{}\": something that is not a file is in its place", name);
        return false;
    }
    if (!Store(unfinished, bytes) || !Move(unfinished, path.string())) {
        Fail("write", name);
        Unlink(unfinished);
        return false;
    }
    return SyncFolders({path.parent_path()});
}

bool DiskFiles::Store(const std::string& path, std::string_view bytes) const {
    if (!Unlink(path) && errno != ENOENT) return false;  // left by a kill
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, OWNER_FILE));
    if (!file) return false;
    std::size_t keep = bytes.size();
    const bool proceeds = Proceed(DiskStep::Write, &keep);
    for (std::string_view rest = bytes.substr(0, std::min(keep, bytes.size())); !rest.empty();) {
        const ssize_t written = write(*file, rest.data(), rest.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) rest.remove_prefix(written);
    }
    if (!proceeds) {
        errno = EIO;
        return false;
    }
    return Sync(*file);
}

bool DiskFiles::Sync(int file) const {
    if (!Proceed(DiskStep::Sync, nullptr)) {
        errno = EIO;
        return false;
    }
    return durability != Durability::Durable || fsync(file) == 0;
}

bool DiskFiles::Link(const std::string& from, const std::string& to) const {
    if (!Proceed(DiskStep::Link, nullptr)) {
        errno = EIO;
        return false;
    }
    unlink(to.c_str());
    if (link(from.c_str(), to.c_str()) == 0) return true;
    // Some file systems have no hard links: a copy does as well.
    const auto bytes = ReadWhole(from);
    return bytes && Store(to, *bytes);
}

bool DiskFiles::Move(const std::string& from, const std::string& to) const {
    if (!Proceed(DiskStep::Rename, nullptr)) {
        errno = EIO;
        return false;
    }
    return rename(from.c_str(), to.c_str()) == 0;
}

bool DiskFiles::Unlink(const std::string& path) const {
    if (!Proceed(DiskStep::Remove, nullptr)) {
        errno = EIO;
        return false;
    }
    return unlink(path.c_str()) == 0;
}

/// A new or renamed entry outlives a power cut only once its folder is synced too.
bool DiskFiles::SyncFolders(const std::set<fs::path>& folders) const {
    bool synced = true;
    for (const fs::path& folder : folders) {
        const FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (opened && Sync(*opened)) continue;
        synced = Fail("sync the folder", folder == root ? "." : NameOf(folder.string()));
    }
    return synced;
}

std::optional<std::string> DiskFiles::DigestOf(const std::string& path) {
    const auto bytes = ReadWhole(path, O_NOFOLLOW);
    if (!bytes || bytes->size() > MAX_SIZE) return std::nullopt;
    return Sha256Hex(*bytes);
}

std::optional<std::string> DiskFiles::ReadWhole(const std::string& path, int flags, std::size_t most) {
    // Never waits: a pipe or a device in the file's place is not read.
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | flags));
    struct stat status {};
    if (!file || fstat(*file, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    std::string bytes(std::min<std::size_t>(status.st_size, most + 1), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = read(*file, bytes.data() + filled, bytes.size() - filled);
        if (count == 0) break;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) filled += count;
    }
    bytes.resize(filled);
    return bytes;
}

std::string DiskFiles::FreeName(const std::string& path, std::string_view ending) const {
    std::string name = path + std::string(ending);
    for (int number = 2; access(name.c_str(), F_OK) == 0 || errno != ENOENT; ++number) {
        name = path + std::string(ending) + std::to_string(number);
    }
    return name;
}

void DiskFiles::RunWriter() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return closing || !queue.empty(); });
        if (queue.empty()) return;
        Job& job = queue.front();
        lock.unlock();
        job.succeeded = job.isCommit ? Commit(job.commit) : Replace(job.name, job.bytes);
        lock.lock();
        finished.push_back(std::move(job));
        queue.pop_front();
        changed.notify_all();
    }
}

void DiskFiles::WaitForWriter() const {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return queue.empty(); });
}

const DiskFiles::Job* DiskFiles::Queued(const std::string& name) const {
    const auto job = std::find_if(queue.rbegin(), queue.rend(),
                                  [&](const Job& each) { return !each.isCommit && each.name == name; });
    return job == queue.rend() ? nullptr : &*job;
}

}  // namespace platform
