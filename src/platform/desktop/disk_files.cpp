#include "platform/desktop/disk_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/log.h"
#include "platform/desktop/file_descriptor.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view UNFINISHED_ENDING = ".writing";
constexpr mode_t OWNER_FILE = S_IRUSR | S_IWUSR;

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

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

/// A new or renamed entry outlives a power cut only once its folder is synced too.
void SyncFolderOf(const fs::path& path, Durability durability) {
    if (durability != Durability::Durable) return;
    if (const FileDescriptor folder(open(path.parent_path().c_str(), O_RDONLY | O_CLOEXEC)); folder) fsync(*folder);
}

/// A failure shows when the file inside is made.
void MakeFolder(const fs::path& folder, Durability durability) {
    if (folder.empty() || access(folder.c_str(), F_OK) == 0) return;
    if (folder.has_relative_path()) MakeFolder(folder.parent_path(), durability);
    if (mkdir(folder.c_str(), S_IRWXU) == 0) SyncFolderOf(folder, durability);
}

}  // namespace

DiskFiles::DiskFiles(fs::path folder, Durability durability) : root(std::move(folder)), durability(durability) {
    MakeFolder(root, durability);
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
    if (const std::lock_guard lock(mutex); Queued(name)) return true;
    std::error_code ignored;
    const fs::file_type type = fs::status(root / name, ignored).type();
    return type == fs::file_type::regular || type == fs::file_type::none;
}

std::optional<std::string> DiskFiles::Read(const std::string& name) const {
    if (!StaysInside(name)) return std::nullopt;
    if (const std::lock_guard lock(mutex); const Job* job = Queued(name)) return job->bytes;

    const FileDescriptor file(open((root / name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file || fstat(*file, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;

    std::string bytes(std::min<std::size_t>(status.st_size, MAX_SIZE + 1), '\0');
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

std::vector<std::string> DiskFiles::List(const std::string& folder) const {
    std::vector<std::string> names;
    const std::string prefix = folder.empty() || folder.ends_with('/') ? folder : folder + '/';
    if (!StaysInside(prefix + "file")) return names;
    WaitForWriter();
    std::error_code error, ignored;
    for (fs::directory_iterator entry(root / folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (entry->is_regular_file(ignored) && !name.ends_with(UNFINISHED_ENDING)) names.push_back(prefix + name);
    }
    std::ranges::sort(names);
    return names;
}

bool DiskFiles::Write(const std::string& name, const std::string& bytes) {
    WaitForWriter();
    return Store(name, bytes);
}

void DiskFiles::WriteBehind(const std::string& name, std::string bytes, std::function<void(bool)> done) {
    if (durability == Durability::Immediate) {
        const bool succeeded = Store(name, bytes);
        if (done) finished.push_back({.callbacks = {std::move(done)}, .succeeded = succeeded});
        return;
    }
    const std::lock_guard lock(mutex);
    // Only the last job may take newer bytes, or one file would overtake another.
    const bool supersedes = queue.size() > 1 && queue.back().name == name;
    Job& job = supersedes ? queue.back() : queue.emplace_back(Job{.name = name});
    job.bytes = std::move(bytes);
    if (done) job.callbacks.push_back(std::move(done));
    changed.notify_all();
}

void DiskFiles::KeepBehind(const std::string& follower, const std::string& leader) {
    const std::lock_guard lock(mutex);
    leaders[follower] = leader;
}

bool DiskFiles::Remove(const std::string& name) {
    if (!StaysInside(name)) return Refuse("remove", name);
    WaitForWriter();
    if (unlink((root / name).c_str()) != 0) return errno == ENOENT || Fail("remove", name);
    SyncFolderOf(root / name, durability);
    return true;
}

bool DiskFiles::Rename(const std::string& from, const std::string& to) {
    if (!StaysInside(from)) return Refuse("rename", from);
    if (!StaysInside(to)) return Refuse("rename to", to);
    WaitForWriter();
    MakeFolder((root / to).parent_path(), durability);
    if (rename((root / from).c_str(), (root / to).c_str()) != 0) return Fail("rename", from);
    SyncFolderOf(root / to, durability);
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
    const std::deque<Job> jobs = std::exchange(finished, {});
    lock.unlock();
    for (const Job& job : jobs) {
        for (const auto& callback : job.callbacks) callback(job.succeeded);
    }
}

bool DiskFiles::Store(const std::string& name, const std::string& bytes) {
    std::unique_lock lock(mutex);
    if (leaders.contains(name) && outOfDate.contains(leaders.at(name))) return false;
    lock.unlock();
    const bool succeeded = Replace(name, bytes);
    lock.lock();
    if (succeeded) {
        outOfDate.erase(name);
    } else {
        outOfDate.insert(name);
    }
    return succeeded;
}

bool DiskFiles::Replace(const std::string& name, const std::string& bytes) const {
    if (!StaysInside(name)) return Refuse("write", name);
    const fs::path path = root / name;
    const std::string unfinished = path.string().append(UNFINISHED_ENDING);
    MakeFolder(path.parent_path(), durability);

    unlink(unfinished.c_str());  // left by a kill
    const FileDescriptor file(open(unfinished.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, OWNER_FILE));
    const bool stored = file && WriteAll(*file, bytes) && (durability != Durability::Durable || fsync(*file) == 0);
    if (!stored || rename(unfinished.c_str(), path.c_str()) != 0) {
        Fail("write", name);
        unlink(unfinished.c_str());
        return false;
    }
    SyncFolderOf(path, durability);
    return true;
}

void DiskFiles::RunWriter() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return closing || !queue.empty(); });
        if (queue.empty()) return;
        Job& job = queue.front();
        lock.unlock();
        job.succeeded = Store(job.name, job.bytes);
        lock.lock();
        finished.push_back({.callbacks = std::move(job.callbacks), .succeeded = job.succeeded});
        queue.pop_front();
        changed.notify_all();
    }
}

void DiskFiles::WaitForWriter() const {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return queue.empty(); });
}

const DiskFiles::Job* DiskFiles::Queued(const std::string& name) const {
    const auto job = std::find_if(queue.rbegin(), queue.rend(), [&](const Job& each) { return each.name == name; });
    return job == queue.rend() ? nullptr : &*job;
}

}  // namespace platform
