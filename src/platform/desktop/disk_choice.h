#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform::disk {

/// What one copy of a file of the group holds, as the start finds it.
struct Copy {
    std::optional<std::string> digest;  ///< of its content; none when no file that can be read is there
    bool isThere = false;               ///< something is at its name, a folder or a link too
    bool isFile = true;                 ///< what is there is a regular file, or nothing is
    bool isWhole = false;               ///< the game's check finds every key in it; asked of the places at the start
    bool reads = false;                 ///< the game's load can read it, with what it lacks filled in; asked likewise
    std::int64_t modified = 0;          ///< nanoseconds since the epoch, of the places at the start
    /// Plainly another save than the second place, which holds what the record names, and not that one with a few bytes
    /// changed: asked of a whole first place beside such a second, and true where it is not asked.
    bool isAnother = true;
};

/// The four copies that the commits leave of one file, and what the commit record names.
struct Copies {
    std::string named;                  ///< the digest that the record gives
    Copy place, backup;                 ///< "<name>" and "<name>.bak"
    Copy unfinished, unfinishedBackup;  ///< their ".writing" copies, left by a commit that a kill cut short
    bool isStarting = false;            ///< a start's repair, which knows what is whole
};

enum class Source { None, Unfinished, UnfinishedBackup, Place, Backup };

/// Why the copy is taken.
enum class Reason {
    Named,           ///< it holds what the record names
    RollingForward,  ///< only an unfinished copy does: the commit landed, and its renames are finished
    RecordDamaged,   ///< both places agree, and the record names neither: no commit leaves them so
    ToolRewrote,     ///< the record names a copy that is not whole, so a tool wrote it: the other, whole place is taken
    CopiedIn,        ///< a whole first place that no unfinished commit explains: a person put it there to be played
    Unnamed,         ///< no place holds what the record names, nor was one copied in: the soundest place is taken
    Lost,            ///< no sound copy is left, and the file starts afresh
};

/// What becomes of one place.
enum class Placing {
    Keep,        ///< it holds the copy taken already
    Obstructed,  ///< something that is not a file is there, and is left as it is
    Fill,        ///< nothing is there, or only what came before a commit that is rolled forward
    SetAside,    ///< what is there is damaged: it is kept as "<place>.bad"
    KeepAside,   ///< it held what came before a file copied in: it is kept as "<place>.bad"
    KeepCopy,    ///< it holds the copy taken, which is not whole: it stays, and a copy as it stands is kept as
                 ///< "<place>.bad", for the load fills in what it lacks and brings its counts into reach
};

struct Choice {
    Source source = Source::None;
    Reason reason = Reason::Lost;
    Placing place = Placing::Keep, backup = Placing::Keep;
    /// The record must name the copy taken before anything is set aside, so that a kill in between loses neither.
    bool isRecordFirst = false;
    /// The record must name the copy taken once both places hold it, or the next start takes it for damage.
    bool isRecordAfter = false;

    bool operator==(const Choice&) const = default;
};

/// Which copy the start takes of a file, and what it does with each place: a function of what they hold alone.
Choice ChooseCopy(const Copies& copies);

}  // namespace platform::disk
