#include "platform/desktop/disk_files.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "engine/log.h"
#include "platform/crypto.h"
#include "platform/desktop/data_folder.h"
#include "platform/string_record.h"
#include "playtest/test_host.h"
#include "support/real_wait.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

class DiskFilesTest : public testing::Test {
protected:
    /// Whether a write, made by a process that `hamper` has set up, reports its failure in both forms.
    bool WritesFail(void (*hamper)()) {
        const pid_t child = fork();
        if (child == 0) {
            hamper();
            DiskFiles files(root, Durability::Durable);
            bool succeeded = true;
            files.WriteBehind("data.dat", std::string(5000, 'n'), [&](bool result) { succeeded = result; });
            files.Flush();
            _exit(succeeded || files.Write("data.dat", std::string(5000, 'n')) || errors != 2);
        }
        return support::WaitForChild(child, "a process that writes one file") == 0;
    }

    /// Lands "good save" and "good flags" in one commit of a group of the two.
    void CommitSaveAndFlags() const {
        DiskFiles files(root, Durability::Immediate);
        files.Group({"save", "flags"}, {});
        files.WriteBehind("save", "good save");
        files.WriteBehind("flags", "good flags");
        files.CommitGroup();
    }

    playtest::TemporaryFolder temporary;
    const fs::path outside = temporary.Path();
    const fs::path root = outside / "data";
    int errors = 0;
    engine::log::Listener listener{[this](auto level, const auto&) { errors += level == engine::log::Level::Error; }};
};

TEST_F(DiskFilesTest, QueuedWritesAreSeenAtOnceAndAnsweredLater) {
    for (const Durability durability : {Durability::Durable, Durability::Immediate}) {
        DiskFiles files(root, durability);
        std::vector<int> answered;
        for (int i = 0; i < 6; ++i) {
            files.WriteBehind("quests/a", std::to_string(i), [&, i](bool ok) { answered.push_back(ok ? i : -1); });
            EXPECT_EQ(files.Read("quests/a"), std::to_string(i));
        }
        files.WriteBehind("quests/b", "moved");
        EXPECT_TRUE(files.Rename("quests/b", "quests/c"));
        files.WriteBehind("quests/d", "removed");
        EXPECT_TRUE(files.Remove("quests/d"));
        EXPECT_EQ(files.List("quests"), (Names{"quests/a", "quests/c"}));
        EXPECT_TRUE(files.Exists("quests"));  // a folder is not taken for a missing file
        EXPECT_TRUE(answered.empty());

        files.Flush();
        EXPECT_EQ(answered, (std::vector{0, 1, 2, 3, 4, 5}));
        EXPECT_EQ(fs::status(root / "quests/a").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(DiskFilesTest, ClosingFinishesWritesWithoutTheirCallbacks) {
    DiskFiles(root, Durability::Durable).WriteBehind("data.dat", "last words", [](bool) { FAIL(); });
    EXPECT_EQ(DiskFiles(root, Durability::Immediate).Read("data.dat"), "last words");
}

TEST_F(DiskFilesTest, NoNameLeavesTheFolder) {
    DiskFiles(outside, Durability::Immediate).Write("secret", "kept");
    DiskFiles files(root, Durability::Immediate);
    files.Write("a/mine", "mine");
    for (const std::string& name : Names{"../secret", "a/../../secret", outside / "secret", "", {"a/mine\0x", 8}}) {
        EXPECT_FALSE(files.Read(name) || files.Exists(name) || files.Write(name, "x") || files.Remove(name) ||
                     files.Rename(name, "b") || files.Rename("a/mine", name))
            << name;
    }
    EXPECT_EQ(files.List(".."), Names{});
    EXPECT_EQ(DiskFiles(outside, Durability::Immediate).Read("secret"), "kept");
}

TEST_F(DiskFilesTest, AFullDiskOrAReadOnlyFolderLeavesThePreviousContent) {
    DiskFiles files(root, Durability::Immediate);
    files.Write("data.dat", "old");
    EXPECT_TRUE(WritesFail([] {
        const rlimit room{1000, 1000};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
    }));
    EXPECT_EQ(std::distance(fs::directory_iterator(root), {}), 1);

    fs::permissions(root, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_TRUE(WritesFail([] {
        constexpr uid_t NOBODY = 65534;  // permissions do not bind the superuser
        if (geteuid() == 0 && setuid(NOBODY) != 0) _exit(1);
    }));
    fs::permissions(root, fs::perms::owner_all);
    EXPECT_EQ(files.Read("data.dat"), "old");
}

TEST_F(DiskFilesTest, AKillWhileSavingLeavesWholeFilesInTheOrderAsked) {
    DiskFiles files(root, Durability::Immediate);
    const auto record = [](int number) {
        return EncodeStringRecord(std::to_string(number) + std::string(50'000, ' '));
    };
    const auto numberIn = [&](const char* name) {
        return std::stoi(DecodeStringRecord(files.Read(name).value()).value());
    };
    files.Write("save", record(0));
    files.Write("flags", record(0));

    for (int round = 0; round < 200; ++round) {
        const int first = numberIn("save") + 1;
        const pid_t child = fork();
        if (child == 0) {
            DiskFiles saving(root, Durability::Durable);
            raise(SIGSTOP);
            for (int number = first;; ++number) {
                saving.WriteBehind("save", record(number));
                saving.WriteBehind("flags", record(number));
                if (number % 3 == 0) saving.Flush();
            }
        }
        support::WaitForChild(child, "a process that sets up its writer", WUNTRACED);
        kill(child, SIGCONT);
        usleep(round * 25);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        ASSERT_GE(numberIn("save"), numberIn("flags"));
        ASSERT_EQ(files.List(""), (Names{"flags", "save"}));
    }
}

TEST_F(DiskFilesTest, AGroupLandsWholeOrNotAtAllWhereverAKillFalls) {
    const auto commit = [&](playtest::TestFiles& files, const std::string& version) {
        files.Group({"save", "flags"}, {"quests"});
        files.WriteBehind("save", "save " + version);
        files.WriteBehind("flags", "flags " + version);
        files.WriteBehind("quests/a", "quest " + version);
        if (version == "2") files.Remove("quests/gone");
        files.CommitGroup();
    };
    const auto contents = [&] {
        DiskFiles files(root, Durability::Immediate);
        files.Group({"save", "flags"}, {"quests"});
        std::vector<std::string> texts;
        for (const char* name : {"save", "flags", "quests/a"}) texts.push_back(files.Read(name).value_or("none"));
        texts.push_back(files.Exists("quests/gone") ? "there" : "gone");
        return texts;
    };
    const Names before{"save 1", "flags 1", "quest 1", "there"}, after{"save 2", "flags 2", "quest 2", "gone"};

    int steps = 0;  // counted in the first round, which has no kill
    for (int crash = 0; crash <= steps; ++crash) {
        fs::remove_all(root);
        {
            playtest::TestFiles files(root, Durability::Immediate);
            files.Group({}, {"quests"});
            files.Write("quests/gone", "quest 1");
            commit(files, "1");
        }
        {
            playtest::TestFiles files(root, Durability::Immediate);
            if (crash > 0) files.crashAt = crash;
            commit(files, "2");
            if (crash == 0) steps = files.steps;
        }
        const Names found = contents();
        EXPECT_TRUE(found == before || found == after)
            << testing::PrintToString(found) << " after a kill at step " << crash << " of " << steps;
        // Both copies are whole again, so that either can be damaged next.
        for (const std::string name : {"save", "flags", "quests/a"}) {
            EXPECT_EQ(DiskFiles::ReadWhole(root / name), DiskFiles::ReadWhole(root / (name + ".bak"))) << crash;
        }
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            EXPECT_FALSE(entry.path().string().ends_with(".writing")) << entry.path() << " after step " << crash;
        }
    }
    EXPECT_GT(steps, 10);
}

TEST_F(DiskFilesTest, ADamagedFileOfAGroupIsSetAsideAndItsCopyTaken) {
    CommitSaveAndFlags();
    std::ofstream(root / "save", std::ios::trunc) << "good sAve";
    std::ofstream(root / "flags.bak", std::ios::trunc) << "";
    DiskFiles files(root, Durability::Immediate);
    files.Group({"save", "flags"}, {});
    EXPECT_EQ(files.Read("save"), "good save");
    EXPECT_EQ(files.Read("flags"), "good flags");
    EXPECT_EQ(DiskFiles::ReadWhole(root / "save.bad"), "good sAve");
    EXPECT_EQ(DiskFiles::ReadWhole(root / "flags.bak"), "good flags");
    EXPECT_EQ(files.List(""), (Names{"flags", "flags.bak.bad", "save", "save.bad"}));
}

TEST_F(DiskFilesTest, ARecordThatNamesNeitherOfTwoAgreeingCopiesIsWhatWasDamaged) {
    CommitSaveAndFlags();
    // One digit of the record changes, and it stays well-formed.
    std::string record = DiskFiles::ReadWhole(root / DiskFiles::COMMIT_RECORD).value();
    const std::size_t digit = record.find(Sha256Hex("good save"));
    record[digit] = record[digit] == '0' ? '1' : '0';
    std::ofstream(root / DiskFiles::COMMIT_RECORD, std::ios::trunc) << record;
    std::ofstream(root / "flags.bak", std::ios::trunc) << "bad flags";
    DiskFiles files(root, Durability::Immediate);
    files.Group({"save", "flags"}, {});
    EXPECT_EQ(files.Read("save"), "good save");
    EXPECT_EQ(DiskFiles::ReadWhole(root / "save.bak"), "good save");
    EXPECT_EQ(files.List(""), (Names{"flags", "flags.bak.bad", "save"}));
    EXPECT_EQ(errors, 2);
}

TEST_F(DiskFilesTest, ARecordThatLeavesOutANamedFileKeepsIt) {
    CommitSaveAndFlags();
    std::ofstream(root / DiskFiles::COMMIT_RECORD, std::ios::trunc)
        << fmt::format(R"({{"files":{{"flags":"{}"}}}})", Sha256Hex("good flags"));
    DiskFiles files(root, Durability::Immediate);
    files.Group({"save", "flags"}, {});
    EXPECT_EQ(files.Read("save"), "good save");
    EXPECT_EQ(DiskFiles::ReadWhole(root / "save.bak"), "good save");
    EXPECT_EQ(errors, 1);
}

/// Beside a second copy that the record names, a first copy is taken only when it is another save. A file that cannot
/// tell by itself goes with the save: copied in with it, it is taken, and alone it is damage.
TEST_F(DiskFilesTest, AFileThatCannotTellAnotherSaveGoesWithTheSave) {
    const Files::Judge judge{
        .isWhole = [](const std::string&, const std::string& held) { return held.starts_with("good"); },
        .isAnother = [](const std::string& name, const std::string& copy, const std::string&) -> std::optional<bool> {
            if (name != "save") return std::nullopt;
            return copy.ends_with("from elsewhere");
        }};
    for (const bool isSaveCopiedIn : {true, false}) {
        SCOPED_TRACE(isSaveCopiedIn ? "with the save" : "alone");
        fs::remove_all(root);
        CommitSaveAndFlags();
        if (isSaveCopiedIn) std::ofstream(root / "save", std::ios::trunc) << "good save from elsewhere";
        std::ofstream(root / "flags", std::ios::trunc) << "good flags from elsewhere";
        DiskFiles files(root, Durability::Immediate);
        files.Group({"save", "flags"}, {}, judge);
        EXPECT_EQ(files.Read("save"), isSaveCopiedIn ? "good save from elsewhere" : "good save");
        EXPECT_EQ(files.Read("flags"), isSaveCopiedIn ? "good flags from elsewhere" : "good flags");
        EXPECT_EQ(DiskFiles::ReadWhole(root / (isSaveCopiedIn ? "flags.bak.bad" : "flags.bad")),
                  isSaveCopiedIn ? "good flags" : "good flags from elsewhere");
    }
}

/// A copy that is not whole but reads is played on from, and kept aside as it stood: once, though a kill repeats the
/// start before the game writes it again.
TEST_F(DiskFilesTest, ACopyThatOnlyReadsIsKeptAsideOnceAndPlayedOnFrom) {
    CommitSaveAndFlags();
    const std::string bytes = "save out of reach";
    for (const char* copy : {"save", "save.bak"}) std::ofstream(root / copy, std::ios::trunc) << bytes;
    const Files::Judge judge{
        .isWhole = [](const std::string&, const std::string& held) { return held.starts_with("good"); },
        .reads = [](const std::string&, const std::string& held) { return held.starts_with("save"); }};
    for (int start = 0; start < 2; ++start) {
        DiskFiles files(root, Durability::Immediate);
        files.Group({"save", "flags"}, {}, judge);
        EXPECT_EQ(files.Read("save"), bytes);
    }
    EXPECT_EQ(DiskFiles::ReadWhole(root / "save.bad"), bytes);
    EXPECT_FALSE(fs::exists(root / "save.bad2"));
    EXPECT_FALSE(fs::exists(root / "save.bak.bad"));
    EXPECT_EQ(DiskFiles::ReadWhole(root / "save"), bytes) << "the game writes it again itself";
}

/// A whole file that the record does not name, with no unfinished commit beside it, was put there by a person: it is
/// taken, and the record is made to name it at once, or the next start would take the record for damaged.
TEST_F(DiskFilesTest, ACopiedInFileIsTakenAndTheRecordNamesIt) {
    CommitSaveAndFlags();
    std::ofstream(root / "save", std::ios::trunc) << "good save, copied in";
    const auto isWhole = [](const std::string&, const std::string& bytes) { return bytes.starts_with("good"); };
    {
        DiskFiles files(root, Durability::Immediate);
        files.Group({"save", "flags"}, {}, {.isWhole = isWhole});
        EXPECT_EQ(files.Read("save"), "good save, copied in");
        EXPECT_THAT(DiskFiles::ReadWhole(root / DiskFiles::COMMIT_RECORD),
                    testing::Optional(testing::HasSubstr(Sha256Hex("good save, copied in"))));
    }
    EXPECT_EQ(DiskFiles::ReadWhole(root / "save.bak"), "good save, copied in");
    EXPECT_EQ(DiskFiles::ReadWhole(root / "save.bak.bad"), "good save");
    EXPECT_EQ(errors, 0);
    DiskFiles files(root, Durability::Immediate);
    files.Group({"save", "flags"}, {}, {.isWhole = isWhole});
    EXPECT_EQ(files.Read("save"), "good save, copied in");
    EXPECT_EQ(errors, 0) << "the next start finds nothing amiss";
}

/// A link to a file is listed as the file that it leads to, so that what removes files by listing (the deletion of an
/// account) finds it; removing it removes the link, and what it leads to is left.
TEST_F(DiskFilesTest, AListingKeepsALinkToAFileAndRemovingItLeavesWhatItLeadsTo) {
    DiskFiles files(root, Durability::Immediate);
    files.Write("ads_data.dat", "counts");
    std::ofstream(outside / "elsewhere.dat") << "not the game's";
    fs::create_symlink("ads_data.dat", root / "inside.dat");
    fs::create_symlink(outside / "elsewhere.dat", root / "outside.dat");
    fs::create_directory_symlink(outside, root / "folder.dat");
    EXPECT_EQ(files.List(""), (Names{"ads_data.dat", "inside.dat", "outside.dat"}));
    for (const char* link : {"inside.dat", "outside.dat"}) {
        EXPECT_TRUE(files.Remove(link));
        EXPECT_FALSE(fs::exists(fs::symlink_status(root / link))) << link;
    }
    EXPECT_EQ(DiskFiles::ReadWhole(root / "ads_data.dat"), "counts");
    EXPECT_EQ(DiskFiles::ReadWhole(outside / "elsewhere.dat"), "not the game's");
}

/// Something put in the place of a file's second copy while the game plays, a link above all, is refused: the commit
/// fails, and what is there, and what a link leads to, is left as it is.
TEST_F(DiskFilesTest, ALinkPutInTheSecondCopysPlaceDuringPlayIsRefused) {
    DiskFiles files(root, Durability::Immediate);
    files.Group({"save", "flags"}, {});
    files.WriteBehind("save", "first");
    files.CommitGroup();
    std::ofstream(outside / "elsewhere") << "not the game's";
    fs::remove(root / "save.bak");
    fs::create_symlink(outside / "elsewhere", root / "save.bak");
    std::optional<bool> landed;
    files.WriteBehind("save", "second", [&](bool succeeded) { landed = succeeded; });
    files.CommitGroup();
    files.Flush();
    EXPECT_EQ(landed, false);
    EXPECT_EQ(errors, 1) << "and it is logged";
    EXPECT_TRUE(fs::is_symlink(root / "save.bak"));
    EXPECT_EQ(DiskFiles::ReadWhole(outside / "elsewhere"), "not the game's");
    EXPECT_EQ(DiskFiles::ReadWhole(root / "save"), "first");
}

/// Counts the changes that reach the disk by kind, and fails one sync alone, by its number: a disk that reports a
/// single error.
class CountedFiles : public DiskFiles {
public:
    using DiskFiles::DiskFiles;

    mutable std::map<DiskStep, int> steps;
    int failingSync = 0;

protected:
    bool Proceed(DiskStep step, std::size_t*) const override {
        return ++steps[step] != failingSync || step != DiskStep::Sync;
    }
};

/// Until the folders are synced after the renames, a power cut could still undo them: the commit has not landed.
TEST_F(DiskFilesTest, ACommitWhoseLastFolderSyncFailsHasNotLanded) {
    const auto commit = [](CountedFiles& files, const std::string& bytes) {
        std::optional<bool> result;
        files.WriteBehind("save", bytes, [&](bool succeeded) { result = succeeded; });
        files.CommitGroup();
        files.Flush();
        return result;
    };
    int syncs = 0;
    {
        CountedFiles files(root, Durability::Immediate);
        files.Group({"save"}, {});
        const int before = files.steps[DiskStep::Sync];
        ASSERT_EQ(commit(files, "first"), true);
        syncs = files.steps[DiskStep::Sync] - before;
        ASSERT_GT(syncs, 3) << "two copies, the record, and the folder before and after";
    }
    fs::remove_all(root);
    CountedFiles files(root, Durability::Immediate);
    files.Group({"save"}, {});
    files.failingSync = files.steps[DiskStep::Sync] + syncs;
    EXPECT_EQ(commit(files, "first"), false) << "the last sync of the commit failed";
    EXPECT_EQ(errors, 1) << "and it is logged";
    EXPECT_EQ(files.GroupFailures(), 1);
    files.RetryGroup();
    files.CommitGroup();
    files.Flush();
    EXPECT_EQ(files.GroupFailures(), 0) << "the retry lands it";
    EXPECT_EQ(DiskFiles(root, Durability::Immediate).Read("save"), "first");
}

/// Both copies hold it already, and a commit of the same bytes writes nothing.
TEST_F(DiskFilesTest, AChangeThatTheRecordAlreadyNamesIsNotWrittenAgain) {
    CountedFiles files(root, Durability::Immediate);
    files.Group({"save", "flags"}, {});
    files.WriteBehind("save", "same");
    files.WriteBehind("flags", "one");
    files.CommitGroup();
    files.Flush();
    const int writes = files.steps[DiskStep::Write];
    files.WriteBehind("save", "same");
    files.WriteBehind("flags", "two");
    files.CommitGroup();
    files.Flush();
    EXPECT_EQ(files.steps[DiskStep::Write] - writes, 3) << "two copies of the flags and the record, and no save";
    files.WriteBehind("save", "same");
    files.CommitGroup();
    files.Flush();
    EXPECT_EQ(files.steps[DiskStep::Write] - writes, 3) << "nothing at all";
    EXPECT_FALSE(fs::exists(root / "save.writing"));
}

TEST_F(DiskFilesTest, AReadCanStopEarlyAtALongFile) {
    DiskFiles files(root, Durability::Immediate);
    files.Write("settings.ini", std::string(100'000, '#'));
    EXPECT_EQ(files.Read("settings.ini", 10), std::string(11, '#'));  // one byte past, to tell that it goes on
    EXPECT_EQ(files.Read("settings.ini")->size(), 100'000u);
}

/// Beyond a folder that is a link, every name counts as taken, and a file there is never set aside: the search for a
/// free name ends, rather than holding the game up.
TEST_F(DiskFilesTest, SettingAsideBeyondALinkGivesUp) {
    fs::create_directories(root);
    fs::create_directories(outside / "elsewhere");
    fs::create_directory_symlink(outside / "elsewhere", root / "local");
    const pid_t child = fork();
    if (child == 0) {
        DiskFiles files(root, Durability::Immediate);
        _exit(SetAside(files, "local/state.json") ? 1 : 0);
    }
    EXPECT_EQ(support::WaitForChild(child, "a process that sets a file aside beyond a link"), 0);
    EXPECT_TRUE(fs::is_empty(outside / "elsewhere"));
}

TEST_F(DiskFilesTest, OneGameAtATimeHoldsAFolder) {
    fs::create_directories(root);
    {
        const DataFolderLock first(root);
        EXPECT_THROW(DataFolderLock{root}, std::runtime_error);
    }
    EXPECT_NO_THROW(DataFolderLock{root});
}

}  // namespace
}  // namespace platform
