#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The persistent data folder. Names are relative to it ("data.dat", "GameEvent/Quests/a.quest"); one that would
/// leave it fails. Every write replaces its file atomically, so a kill or a full disk leaves the previous content.
class Files {
public:
    /// No file of the game comes near this, so a larger one is damaged.
    static constexpr std::size_t MAX_SIZE = 64 << 20;

    virtual ~Files() = default;

    virtual const std::filesystem::path& Root() const = 0;
    /// A regular file, or one that cannot be examined just now and so must not be taken for missing.
    virtual bool Exists(const std::string& name) const = 0;
    /// None when the file is missing or cannot be opened. Reading stops one byte past `MAX_SIZE`.
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    /// The sorted names of the files directly in a folder ("" for the data folder itself), each with its folder.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;

    /// Durable when it returns true; a failure is logged. Creates folders as needed.
    virtual bool Write(const std::string& name, const std::string& bytes) = 0;
    /// The same without costing the frame a disk wait. Writes land in the order asked, every other operation sees
    /// them at once, and `done` runs on the main thread in a later frame.
    virtual void WriteBehind(const std::string& name, std::string bytes, std::function<void(bool)> done = {}) = 0;
    /// From now on `follower` is never newer than `leader`: its writes fail for as long as the leader's last one has.
    virtual void KeepBehind(const std::string& follower, const std::string& leader) = 0;
    virtual bool Remove(const std::string& name) = 0;
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    /// Waits for the writes under way and runs their callbacks.
    virtual void Flush() = 0;
    /// Once a frame: runs the callbacks of finished writes.
    virtual void Poll() = 0;
};

Files& GetFiles();

/// Whether a name from outside is safe to use as one file's name: not empty, "." or "..", not overlong, and without
/// slashes, backslashes, colons or control characters.
bool IsPlainFileName(std::string_view name);

}  // namespace platform
