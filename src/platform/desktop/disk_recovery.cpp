#include "platform/desktop/disk_files.h"

#include <fcntl.h>

#include <algorithm>

#include "engine/json.h"
#include "engine/log.h"
#include "platform/crypto.h"
#include "platform/desktop/disk_names.h"

// What the start finds of the group on the disk, and how it puts each file back from the commit record.

namespace platform {

namespace fs = std::filesystem;
using namespace disk;

void DiskFiles::Recover() {
    Unlink(UnfinishedOf((root / COMMIT_RECORD).string()));  // a commit that a kill cut short before it came to be
    // A link would be read and then replaced, and Play must wait until it is gone.
    const bool isRecordAFile = IsFileOrNothing(root / COMMIT_RECORD);
    const auto text = isRecordAFile ? ReadInside((root / COMMIT_RECORD).string()) : std::nullopt;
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
        for (const Entry& entry : Entries(root / folder)) {
            std::string name = folder + entry.name;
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
            if (Look(path) == 0) {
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
            sound = ReadInside(copy);
            isRollingForward = copy.ends_with(UNFINISHED_ENDING);
        }
        // No commit leaves both copies alike and unnamed by the record, so it is the record that was damaged.
        if (const auto held = DigestOf(places[0]); !sound && held && held == DigestOf(places[1])) {
            engine::log::Error("The commit record does not name what both copies of \"{}\" hold; they are kept", name);
            digest = *held;
            sound = ReadInside(places[0]);
        }
        // Nor does the game write a file that is not whole. When the record names one all the same, a tool rewrote
        // it and the record, and the other copy, when it is whole, holds the last commit that the game made. The
        // record names that one before the tool's copy is set aside, so that a kill in between loses neither.
        if (isStarting && isWholeFile && sound && !isRollingForward && !isWholeFile(name, *sound)) {
            for (const std::string& place : places) {
                if (DigestOf(place) == digest) continue;
                auto bytes = ReadInside(place);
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
        const bool isUnfinished =
            std::ranges::any_of(unfinished, [&](const std::string& copy) { return Look(copy) == 0; });
        if (isStarting && isWholeFile && !isUnfinished && DigestOf(places[0]) != digest) {
            auto bytes = ReadInside(places[0]);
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
            if (Look(place) == 0 && !isRollingForward) {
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

}  // namespace platform
