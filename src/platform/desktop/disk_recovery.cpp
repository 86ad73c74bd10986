#include "platform/desktop/disk_files.h"

#include <fcntl.h>

#include <algorithm>

#include "engine/json.h"
#include "engine/log.h"
#include "platform/crypto.h"
#include "platform/desktop/disk_choice.h"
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
    // A named file is in every commit from its first on, for none removes it: a record that leaves out one that is
    // there, as an empty one does, would have every file of a folder removed on its word.
    const auto isLeftOut = [&](const std::string& name) {
        const std::string path = (root / name).string();
        return !record->files.contains(name) && (Look(path) == 0 || Look(BackupOf(path)) == 0);
    };
    if (record) {
        if (const auto left = std::ranges::find_if(groupNames, isLeftOut); left != groupNames.end()) {
            error = fmt::format("it leaves out \"{}\", which every commit names", *left);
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
        } else if (auto digest = DigestOf(path); digest || (digest = DigestOf(BackupOf(path)))) {
            // Or from an earlier version of the game, which kept no record. A kill between the renames of a first
            // commit leaves only the second copy.
            if (record) engine::log::Error("The commit record leaves out \"{}\", which is kept as it is", name);
            committed[name] = *digest;
        }
    }
    isStarting = true;
    needsRedo = !Redo();
    isStarting = false;
    if (needsRedo) failures = 1;
}

namespace disk {

Choice ChooseCopy(const Copies& copies) {
    const std::pair<Source, const Copy*> each[] = {{Source::Unfinished, &copies.unfinished},
                                                   {Source::UnfinishedBackup, &copies.unfinishedBackup},
                                                   {Source::Place, &copies.place},
                                                   {Source::Backup, &copies.backup}};
    const auto copyOf = [&](Source source) {
        return std::ranges::find(each, source, &std::pair<Source, const Copy*>::first)->second;
    };
    Choice choice;
    std::optional<std::string> digest = copies.named;
    const auto named = std::ranges::find_if(each, [&](const auto& copy) { return copy.second->digest == digest; });
    if (named != std::end(each)) {
        choice.source = named->first;
        const bool isUnfinished = choice.source == Source::Unfinished || choice.source == Source::UnfinishedBackup;
        choice.reason = isUnfinished ? Reason::RollingForward : Reason::Named;
    } else if (copies.place.digest && copies.place.digest == copies.backup.digest) {
        choice = {.source = Source::Place, .reason = Reason::RecordDamaged};
        digest = copies.place.digest;
    }
    // Nor does the game write a file that is not whole. When the record names one all the same, a tool rewrote it and
    // the record, and the other place, when it is whole, holds the last commit that the game made; and a place that
    // reads is sounder than a named one that does not.
    if (copies.isStarting && (choice.reason == Reason::Named || choice.reason == Reason::RecordDamaged) &&
        !copyOf(choice.source)->isWhole) {
        const bool namedReads = copyOf(choice.source)->reads;
        for (const Source source : {Source::Place, Source::Backup}) {
            const Copy& place = *copyOf(source);
            if (place.digest == digest || !place.digest || !(place.isWhole || (place.reads && !namedReads))) continue;
            choice = {.source = source, .reason = Reason::ToolRewrote, .isRecordFirst = true};
            digest = place.digest;
            break;
        }
    }
    // Nor does any commit leave a whole file that the record does not name with no unfinished one beside it. Its time
    // says nothing. But beside a second place that is exactly what the record names, a first that is the same save
    // with a few bytes changed was damaged, and only another save was copied in.
    const bool isUnfinished = copies.unfinished.isThere || copies.unfinishedBackup.isThere;
    if (copies.isStarting && !isUnfinished && copies.place.digest && copies.place.digest != digest &&
        copies.place.isWhole && (copies.backup.digest != digest || copies.place.isAnother)) {
        choice = {.source = Source::Place, .reason = Reason::CopiedIn, .isRecordAfter = true};
        digest = copies.place.digest;
    }
    // No place holds what the record names: the record was damaged, or both the commit's copies were. A file that
    // reads is never started afresh: a whole place is taken before one that only reads, and the newer of two alike.
    if (copies.isStarting && choice.source == Source::None) {
        const auto soundness = [](const Copy& place) { return place.isWhole ? 2 : place.reads ? 1 : 0; };
        const bool isBackupSounder = std::pair(soundness(copies.backup), copies.backup.modified) >
                                     std::pair(soundness(copies.place), copies.place.modified);
        const Source source = isBackupSounder ? Source::Backup : Source::Place;
        if (soundness(*copyOf(source)) > 0) {
            choice = {.source = source, .reason = Reason::Unnamed, .isRecordFirst = true};
            digest = copyOf(source)->digest;
        }
    }
    if (choice.source == Source::None) choice.reason = Reason::Lost;
    // Each place keeps what it holds when that is sound, and is filled from the copy taken otherwise. The copy taken
    // stays as it was beside it when the load will change it.
    const Copy* const taken = choice.source == Source::None ? nullptr : copyOf(choice.source);
    const bool isTakenChanged = copies.isStarting && taken && !taken->isWhole &&
                                (choice.source == Source::Place || choice.source == Source::Backup);
    const auto placing = [&](const Copy& place) {
        if (isTakenChanged && &place == taken) return Placing::KeepCopy;
        if (place.digest && place.digest == digest) return Placing::Keep;
        if (!place.isFile) return Placing::Obstructed;
        if (!place.isThere || choice.reason == Reason::RollingForward) return Placing::Fill;
        return choice.reason == Reason::CopiedIn ? Placing::KeepAside : Placing::SetAside;
    };
    choice.place = placing(copies.place);
    choice.backup = placing(copies.backup);
    return choice;
}

}  // namespace disk

bool DiskFiles::Redo() {
    bool isComplete = true, isAdopted = false;
    std::set<fs::path> folders{root};
    std::vector<std::string> lost;
    std::map<std::string, std::string> kept;
    const bool isJudging = isStarting && judge.isWhole;
    // A file that cannot tell another save from its own changed by itself goes with the others: it was copied in
    // when one of them was.
    const auto isAnother = [&](const std::string& name, const std::string& copy, const std::string& named) {
        return judge.isAnother ? judge.isAnother(name, copy, named) : std::optional(true);
    };
    bool isGroupCopiedIn = false;
    for (const auto& [name, digest] : committed) {
        if (!isJudging || IsBeyondALink(name)) continue;
        const std::string path = (root / name).string();
        const auto place = ReadInside(path), backup = ReadInside(BackupOf(path));
        if (!place || !backup || Sha256Hex(*backup) != digest || Sha256Hex(*place) == digest) continue;
        isGroupCopiedIn |= isAnother(name, *place, *backup).value_or(false) && judge.isWhole(name, *place);
    }
    for (auto& [name, digest] : committed) {
        if (IsBeyondALink(name)) {
            isComplete = false;
            continue;
        }
        const std::string path = (root / name).string();
        folders.insert(fs::path(path).parent_path());
        // In the order of `Source`, after None.
        const std::string paths[] = {UnfinishedOf(path), UnfinishedOf(BackupOf(path)), path, BackupOf(path)};
        Copies copies{.named = digest, .isStarting = isJudging};
        Copy* const each[] = {&copies.unfinished, &copies.unfinishedBackup, &copies.place, &copies.backup};
        std::optional<std::string> held[4];
        for (int copy = 0; copy < 4; ++copy) {
            held[copy] = ReadInside(paths[copy]);
            if (held[copy] && held[copy]->size() > MAX_SIZE) held[copy].reset();
            each[copy]->digest = held[copy] ? std::optional(Sha256Hex(*held[copy])) : std::nullopt;
            struct stat status {};
            each[copy]->isThere = Look(paths[copy], &status) == 0;
            each[copy]->isFile = IsFileOrNothing(paths[copy]);
            each[copy]->modified = std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
        }
        if (copies.isStarting) {
            // Only the places are asked, and a copy like the first only once.
            for (int copy = 2; copy < 4; ++copy) {
                if (copy == 3 && copies.backup.digest == copies.place.digest) {
                    copies.backup.isWhole = copies.place.isWhole;
                    copies.backup.reads = copies.place.reads;
                    continue;
                }
                each[copy]->isWhole = held[copy] && judge.isWhole(name, *held[copy]);
                each[copy]->reads =
                    each[copy]->isWhole || (held[copy] && judge.reads && judge.reads(name, *held[copy]));
            }
            if (copies.place.isWhole && copies.place.digest != digest && copies.backup.digest == digest) {
                copies.place.isAnother = isAnother(name, *held[2], *held[3]).value_or(isGroupCopiedIn);
            }
        }
        const Choice choice = ChooseCopy(copies);
        const int taken = int(choice.source) - 1;
        const std::optional<std::string> sound = taken >= 0 ? held[taken] : std::nullopt;
        if (sound) digest = *each[taken]->digest;
        switch (choice.reason) {
            case Reason::RecordDamaged:
                engine::log::Error("The commit record does not name what both copies of \"{}\" hold; they are kept",
                                   name);
                break;
            case Reason::ToolRewrote:
                engine::log::Error("\"{}\" is what the commit record names, but it is not whole: \"{}\" is taken", name,
                                   NameOf(paths[taken]));
                break;
            case Reason::CopiedIn:
                engine::log::Warning("\"{}\" is not what the last commit left, but a whole file: it is taken", name);
                break;
            case Reason::Unnamed:
                engine::log::Error(
                    "No copy of \"{}\" is what the commit record names; \"{}\" is taken, as the soundest", name,
                    NameOf(paths[taken]));
                break;
            default:
                break;
        }
        isAdopted |= choice.isRecordAfter;
        if (choice.isRecordFirst) {
            bool synced = true;
            isComplete = WriteRecord(synced) && synced && isComplete;
        }
        bool isPlaced = true, isObstructed = false;
        for (const auto& [place, placing] : {std::pair(paths[2], choice.place), std::pair(paths[3], choice.backup)}) {
            if (placing == Placing::Keep) continue;
            if (placing == Placing::KeepCopy) {
                // Only once: a start that a kill cut short before the load wrote the file again left one already.
                if (IsKeptAside(place, *sound)) continue;
                const std::string aside = FreeName(place, DAMAGED_ENDING);
                engine::log::Warning(
                    "\"{}\" is not whole, and is played on from as the game reads it; it is kept as "
                    "it was as \"{}\"",
                    NameOf(place), NameOf(aside));
                if (!Store(aside, *sound)) isPlaced = Fail("keep aside", NameOf(place));
                continue;
            }
            if (placing == Placing::Obstructed) {
                engine::log::Error("\"{}\" is not a file, and is left as it is", NameOf(place));
                isPlaced = false;
                isObstructed = true;
                continue;
            }
            if (placing == Placing::SetAside || placing == Placing::KeepAside) {
                const std::string aside = FreeName(place, DAMAGED_ENDING);
                if (placing == Placing::KeepAside) {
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
            for (const std::string& copy : {paths[0], paths[1]}) Unlink(copy);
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
