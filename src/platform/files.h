#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// How a write ended. It reads as whether the bytes landed; when they did not, `reason` says why, as the system put it.
struct WriteResult {
    WriteResult(bool landed, std::string reason = {}) : landed(landed), reason(std::move(reason)) {}  // NOLINT
    operator bool() const { return landed; }                                                          // NOLINT

    bool landed;
    std::string reason;
};
using WriteDone = std::function<void(const WriteResult&)>;

/// The persistent data folder. Names are relative to it ("data.dat", "GameEvent/Quests/a.quest"); one that would
/// leave it fails. Every write replaces its file atomically, so a kill or a full disk leaves the previous content.
class Files {
public:
    /// No file of the game comes near this, so a larger one is damaged.
    static constexpr std::size_t MAX_SIZE = 64 << 20;

    virtual ~Files() = default;

    virtual const std::filesystem::path& Root() const = 0;
    /// The data folder, held open since the start, for what reaches a file of it by itself (the journals): below 0,
    /// with errno, when it could not be opened. Opening `Root` again would follow a link that took the folder's place.
    virtual int Folder() const = 0;
    /// Anything at that name, a folder or a broken link too, for it must not be taken for a missing file.
    virtual bool Exists(const std::string& name) const = 0;
    /// None when the file is missing or cannot be opened; the latter is logged once. Reading stops one byte past
    /// `most`, so that a caller can tell a file that is too long.
    virtual std::optional<std::string> Read(const std::string& name, std::size_t most = MAX_SIZE) const = 0;
    /// The sorted names of the files directly in a folder ("" for the data folder itself), each with its folder.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;

    /// Durable when it returns true; a failure is logged. Creates folders as needed.
    virtual bool Write(const std::string& name, const std::string& bytes) = 0;
    /// The same without costing the frame a disk wait. Writes land in the order asked, every other operation sees
    /// them at once, and `done` runs on the main thread in a later frame.
    virtual void WriteBehind(const std::string& name, std::string bytes, WriteDone done = {}) = 0;

    /// What the start asks of the copies of a file of the group, which only the game can tell.
    struct Judge {
        using Ask = std::function<bool(const std::string& name, const std::string& bytes)>;
        /// Whether bytes that the last commit did not leave in a file of the group are a whole file of that name all
        /// the same, as a person may copy in from another computer; and whether what the record names is whole, for a
        /// tool may have rewritten it and the record, and then the other copy is taken when that one is whole.
        Ask isWhole;
        /// Whether the game's load can read the bytes, with what they lack at its default: such a file is never
        /// started afresh.
        Ask reads;
        /// Whether a whole copy is plainly another save than the copy that the record names beside it, and not that one
        /// with a few bytes changed. None when the file cannot tell by itself: then it is when, at the same start,
        /// another file of the group is.
        std::function<std::optional<bool>(const std::string& name, const std::string& copy, const std::string& named)>
            isAnother;
    };

    /// Binds files that change together: the given names, and every file in the given folders ("quests/"). From then
    /// on their writes and removals wait, seen at once by every other operation, until `CommitGroup` lands all that
    /// wait as one: after a kill at any instant, each of them holds what it held before, or all hold what they hold
    /// after. A commit first keeps what each held as "<name>.bak", so that the copies agree with one another.
    /// Binding finishes or undoes a commit that a kill cut short; when a file is not what the last commit left, it is
    /// moved aside as "<name>.bad" (or ".bad2" and on, never over an earlier one) and the last good copies come back,
    /// unless no unfinished commit explains it and `judge` says that it is whole and another save: then it is taken
    /// and committed. With no sound copy left, a copy that reads is taken, and kept aside as it was.
    /// While what binding puts back cannot be written, reads give it from its sound copy and no commit lands.
    virtual void Group(std::vector<std::string> names, std::vector<std::string> folders, Judge judge = {}) = 0;
    /// While held, `CommitGroup` waits: a grant whose parts are still being written must not land in halves.
    virtual void HoldGroup(bool held) = 0;
    /// Lands the waiting changes of the group, unless it is held or nothing has changed since the last try. A commit
    /// that fails lands nothing, and what it held goes into the next one.
    virtual void CommitGroup() = 0;
    /// How many commits of the group have failed in a row, binding's repair included: while this is not 0, some of
    /// what the group holds is not on the disk. Counted as their results come in, at `Poll`.
    virtual int GroupFailures() const = 0;
    /// Has the next `CommitGroup` try again what failed, though nothing has changed since.
    virtual void RetryGroup() = 0;
    /// Whether something that is not a file holds a place of the group, its second copies' or its commit record's: then
    /// no commit can land until it is taken away.
    virtual bool IsGroupBlocked() const = 0;
    virtual bool Remove(const std::string& name) = 0;
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    /// Waits for the writes under way and runs their callbacks.
    virtual void Flush() = 0;
    /// Once a frame: runs the callbacks of finished writes.
    virtual void Poll() = 0;
};

Files& GetFiles();

/// Moves a damaged file aside as "<name>.bad", or ".bad2" and on, never over an earlier one. Returns whether it moved.
bool SetAside(Files& files, const std::string& name);

/// Whether a name from outside is safe to use as one file's name: not empty, "." or "..", not overlong, and without
/// slashes, backslashes, colons or control characters.
bool IsPlainFileName(std::string_view name);

}  // namespace platform
