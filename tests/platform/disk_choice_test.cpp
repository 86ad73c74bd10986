/*
 * Checks ChooseCopy against a table of situations, each giving the copies of one file and the
 * choice that must come back. Small builders describe each copy as plain values, with single
 * letters standing in for digests, so no row needs a file on disk. One test walks the table and
 * compares the choice field by field. The rows share no state, so their order carries no meaning
 * and a new situation needs only a new row.
 */
#include "platform/desktop/disk_choice.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace platform::disk {
namespace {

// The record names "A"; "B" and "C" are other contents.
Copy Holds(std::string digest, bool isWhole = true) {
    // Here a copy reads exactly when it is whole, so Holds("B", false) is there but of no use: a
    // row with two of these and nothing unfinished must end in Source::None and Reason::Lost. A
    // copy that reads without being whole comes from Reads instead.
    return {.digest = std::move(digest), .isThere = true, .isWhole = isWhole, .reads = isWhole};
}
/// Not whole, but the load reads it; written at that time.
Copy Reads(std::string digest, std::int64_t modified = 0) {
    // The time counts only between two copies that merely read: with B at 1 and C at 2 the second
    // place wins. Against a whole copy it must not count, so Holds("B") is still taken before
    // Reads("C", 2).
    return {.digest = std::move(digest), .isThere = true, .reads = true, .modified = modified};
}
/// Whole, and the save that the record names with a few bytes changed.
Copy Changed(std::string digest) {
    // Built from Holds so that isAnother is the one difference. With "A" in the second place,
    // Holds("C") in the first is taken as CopiedIn, while Changed("C") is set aside and the second
    // copy is taken as Named.
    Copy copy = Holds(std::move(digest));
    copy.isAnother = false;
    return copy;
}
// There is nothing to set aside here, so a row with this in the first place expects Placing::Fill.
const Copy NOTHING{};
// Something is there but it is not a file, so the place is neither filled nor set aside: the row
// that uses it expects Placing::Obstructed, and the second copy is still taken.
const Copy FOLDER{.isThere = true, .isFile = false};

struct Row {
    // Printed with each failed comparison, as the single test covers the whole table and would
    // otherwise not tell which row broke.
    const char* what;
    // Leaving out isStarting means that the game is already playing. The same two copies,
    // Holds("A", false) and Holds("B"), give Backup with ToolRewrote at a start, but Place with
    // Named during play.
    Copies copies;
    // Fields that a row leaves out keep their defaults and are compared too, so a row that does
    // not mention the backup also demands that its placing stays at the default.
    Choice choice;
};

// An unfinished copy that the record names wins over both places, and only the places that lack
// that content are filled: with B and B both get Fill, with B and A only the first does. In these
// rows isRecordFirst goes with a source whose digest is not the named "A", isRecordAfter goes with
// CopiedIn, and no row sets both.
const Row ROWS[] = {
    {"both places hold what the record names",
     {.named = "A", .place = Holds("A"), .backup = Holds("A"), .isStarting = true},
     {.source = Source::Place, .reason = Reason::Named}},
    {"a damaged first copy gives way to the second",
     {.named = "A", .place = Holds("B", false), .backup = Holds("A"), .isStarting = true},
     {.source = Source::Backup, .reason = Reason::Named, .place = Placing::SetAside}},
    {"a missing first copy is filled from the second",
     {.named = "A", .place = NOTHING, .backup = Holds("A"), .isStarting = true},
     {.source = Source::Backup, .reason = Reason::Named, .place = Placing::Fill}},
    {"a kill after the record, before any rename, is rolled forward over the older places",
     {.named = "A",
      .place = Holds("B"),
      .backup = Holds("B"),
      .unfinished = Holds("A"),
      .unfinishedBackup = Holds("A"),
      .isStarting = true},
     {.source = Source::Unfinished, .reason = Reason::RollingForward, .place = Placing::Fill, .backup = Placing::Fill}},
    {"a kill between the two renames is rolled forward too",
     {.named = "A", .place = Holds("B"), .backup = Holds("A"), .unfinished = Holds("A"), .isStarting = true},
     {.source = Source::Unfinished, .reason = Reason::RollingForward, .place = Placing::Fill}},
    {"two places that agree where the record names neither: the record was damaged",
     {.named = "A", .place = Holds("B"), .backup = Holds("B"), .isStarting = true},
     {.source = Source::Place, .reason = Reason::RecordDamaged}},
    {"a tool rewrote the first copy and the record, leaving out a key: the whole second copy is taken",
     {.named = "A", .place = Holds("A", false), .backup = Holds("B"), .isStarting = true},
     {.source = Source::Backup, .reason = Reason::ToolRewrote, .place = Placing::SetAside, .isRecordFirst = true}},
    {"the same, with no whole copy left: what the record names is read with its defaults, and kept as it was",
     {.named = "A", .place = Reads("A"), .backup = Holds("B", false), .isStarting = true},
     {.source = Source::Place, .reason = Reason::Named, .place = Placing::KeepCopy, .backup = Placing::SetAside}},
    {"both places hold what the record names, out of reach: it is read into reach, and kept once as it was",
     {.named = "A", .place = Reads("A"), .backup = Reads("A"), .isStarting = true},
     {.source = Source::Place, .reason = Reason::Named, .place = Placing::KeepCopy}},
    {"what the record names does not read, and the other place does: that one is taken",
     {.named = "A", .place = Holds("A", false), .backup = Reads("B"), .isStarting = true},
     {.source = Source::Backup,
      .reason = Reason::ToolRewrote,
      .place = Placing::SetAside,
      .backup = Placing::KeepCopy,
      .isRecordFirst = true}},
    {"the first copy cut short, the second the record's values a byte apart: the second is taken",
     {.named = "A", .place = Holds("B", false), .backup = Holds("C"), .isStarting = true},
     {.source = Source::Backup, .reason = Reason::Unnamed, .place = Placing::SetAside, .isRecordFirst = true}},
    {"the same, with the second copy not whole: it is read into reach, and kept as it was",
     {.named = "A", .place = Holds("B", false), .backup = Reads("C"), .isStarting = true},
     {.source = Source::Backup,
      .reason = Reason::Unnamed,
      .place = Placing::SetAside,
      .backup = Placing::KeepCopy,
      .isRecordFirst = true}},
    {"a save copied in alone that only reads, with nothing beside it",
     {.named = "A", .place = Reads("C"), .isStarting = true},
     {.source = Source::Place,
      .reason = Reason::Unnamed,
      .place = Placing::KeepCopy,
      .backup = Placing::Fill,
      .isRecordFirst = true}},
    {"of two places that only read, the newer",
     {.named = "A", .place = Reads("B", 1), .backup = Reads("C", 2), .isStarting = true},
     {.source = Source::Backup,
      .reason = Reason::Unnamed,
      .place = Placing::SetAside,
      .backup = Placing::KeepCopy,
      .isRecordFirst = true}},
    {"a whole place before a newer one that only reads",
     {.named = "A", .place = Holds("B"), .backup = Reads("C", 2), .isStarting = true},
     {.source = Source::Place, .reason = Reason::CopiedIn, .backup = Placing::KeepAside, .isRecordAfter = true}},
    {"while playing, wholeness is not asked, and what the record names holds",
     {.named = "A", .place = Holds("A", false), .backup = Holds("B")},
     {.source = Source::Place, .reason = Reason::Named, .backup = Placing::SetAside}},
    {"a whole file copied in over the first copy is taken, and what it replaced is kept",
     {.named = "A", .place = Holds("C"), .backup = Holds("A"), .isStarting = true},
     {.source = Source::Place, .reason = Reason::CopiedIn, .backup = Placing::KeepAside, .isRecordAfter = true}},
    {"the save that the record names with a few bytes changed is damage, and gives way to the second copy",
     {.named = "A", .place = Changed("C"), .backup = Holds("A"), .isStarting = true},
     {.source = Source::Backup, .reason = Reason::Named, .place = Placing::SetAside}},
    {"a broken file copied in is damage",
     {.named = "A", .place = Holds("C", false), .backup = Holds("A"), .isStarting = true},
     {.source = Source::Backup, .reason = Reason::Named, .place = Placing::SetAside}},
    {"an unfinished copy beside it explains a whole file that the record does not name",
     {.named = "A", .place = Holds("C"), .backup = Holds("A"), .unfinished = Holds("A"), .isStarting = true},
     {.source = Source::Unfinished, .reason = Reason::RollingForward, .place = Placing::Fill}},
    {"a folder in the first place is left as it is",
     {.named = "A", .place = FOLDER, .backup = Holds("A"), .isStarting = true},
     {.source = Source::Backup, .reason = Reason::Named, .place = Placing::Obstructed}},
    {"two copies that do not read: the file starts afresh, and both are kept aside",
     {.named = "A", .place = Holds("B", false), .backup = Holds("C", false), .isStarting = true},
     {.source = Source::None, .reason = Reason::Lost, .place = Placing::SetAside, .backup = Placing::SetAside}},
    {"nothing left at all",
     {.named = "A", .isStarting = true},
     {.source = Source::None, .reason = Reason::Lost, .place = Placing::Fill, .backup = Placing::Fill}},
};

TEST(DiskChoice, EachFileIsTakenFromTheCopyThatItsCopiesPointTo) {
    for (const Row& row : ROWS) {
        const Choice choice = ChooseCopy(row.copies);
        // EXPECT rather than ASSERT lets the loop go on, so one run shows every row that a change
        // to the rules has moved.
        EXPECT_EQ(choice.source, row.choice.source) << row.what;
        EXPECT_EQ(choice.reason, row.choice.reason) << row.what;
        EXPECT_EQ(choice.place, row.choice.place) << row.what;
        EXPECT_EQ(choice.backup, row.choice.backup) << row.what;
        EXPECT_EQ(choice.isRecordFirst, row.choice.isRecordFirst) << row.what;
        EXPECT_EQ(choice.isRecordAfter, row.choice.isRecordAfter) << row.what;
    }
}

}  // namespace
}  // namespace platform::disk
