// The saves under faults that strace injects into a separate game process: an error or a kill at one system call of
// the real disk code, with its writer thread and the syncs that the game makes.
#include <gtest/gtest.h>

#include <fmt/ranges.h>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/data/data_controller.h"
#include "engine/json.h"
#include "engine/string_tools.h"
#include "platform/crypto.h"
#include "platform/desktop/disk_files.h"
#include "platform/string_record.h"
#include "playtest/faults.h"
#include "playtest/test_host.h"

namespace {

namespace fs = std::filesystem;
using playtest::Call;
using playtest::Fault;
using playtest::Outcome;

/// A script under a fault hears of it in the log.
const std::string ALLOW_FAULTS = "allow error Cannot\n";

std::string Tail(const Outcome& outcome) {
    const std::string& output = outcome.output;
    return output.substr(output.size() > 3000 ? output.size() - 3000 : 0);
}

std::optional<nlohmann::json> ReadJson(const fs::path& path) {
    auto bytes = platform::DiskFiles::ReadWhole(path.string());
    auto tree = nlohmann::json::parse(bytes.value_or(""), nullptr, false);
    return tree.is_discarded() ? std::nullopt : std::optional(tree);
}

/// The save that the commit record names, from whichever copy holds it.
std::optional<core::GameData> NamedSave(const fs::path& folder) {
    const auto record = ReadJson(folder / platform::DiskFiles::COMMIT_RECORD);
    if (!record || !record->contains("files")) return std::nullopt;
    const std::string digest = (*record)["files"].value(core::DataController::FILE_NAME, "");
    for (const char* copy : {"data.dat", "data.dat.writing", "data.dat.bak", "data.dat.bak.writing"}) {
        const auto bytes = platform::DiskFiles::ReadWhole((folder / copy).string());
        if (!bytes || platform::Sha256Hex(*bytes) != digest) continue;
        const auto text = platform::DecodeStringRecord(*bytes);
        return text ? engine::json::Parse<core::GameData>(*text) : std::nullopt;
    }
    return std::nullopt;
}

class DiskFaults : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(playtest::CanInjectFaults()) << "strace must be installed and free to trace its children";
    }

    /// Plays a script on a folder in a process of its own, with the game's own writer thread and syncs.
    static Outcome Play(const fs::path& folder, const std::string& script, const std::optional<Fault>& fault = {},
                        bool count = false) {
        return playtest::RunPlaytest({"--data-dir", folder.string(), "--durable", "--verbose", "run", "-"}, script,
                                     fault, count);
    }

    void Prepare(const std::string& script) {
        const Outcome outcome = Play(prepared.Path(), script);
        ASSERT_EQ(outcome.status, 0) << Tail(outcome);
    }

    /// A fresh copy of the prepared folder, which lasts as long as the test.
    fs::path Copy() {
        const fs::path& folder = copies.emplace_back(std::make_unique<playtest::TemporaryFolder>())->Path();
        fs::copy(prepared.Path(), folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        return folder;
    }

    static std::vector<fs::path> In(const fs::path& folder, const std::vector<std::string>& names) {
        return playtest::PathsBeneath(folder, names);
    }

    /// How many calls of the kind the script makes on those files, in the thread that makes the most.
    int Count(const std::string& script, Call call, const std::vector<std::string>& names) {
        const fs::path folder = Copy();
        const Outcome outcome = Play(folder, script, Fault{.call = call, .only = In(folder, names)}, true);
        EXPECT_EQ(outcome.status, 0) << Tail(outcome);
        const auto found = outcome.calls.find(call);
        return found == outcome.calls.end() ? 0 : found->second;
    }

    playtest::TemporaryFolder prepared;
    std::vector<std::unique_ptr<playtest::TemporaryFolder>> copies;
};

/// The fault check falls on what a payment reaches of the data folder, and on nothing else: not the output, nor the
/// pipes that a sanitizer writes to, which would make most of its faults none of the game's.
TEST_F(DiskFaults, TheFaultCheckFindsWhatAScriptReachesOfTheDataFolder) {
    Prepare("progress 1_3\nhome");
    const fs::path folder = Copy();
    const std::string script = "tap play\nhome\nlevel 1_4\ninclude win_open_level\nhome\nwait 1";
    const Outcome seen = Play(folder, script, std::nullopt, true);
    ASSERT_EQ(seen.status, 0) << Tail(seen);
    const std::vector<std::string> names = playtest::NamesBeneath(seen.trace, folder);
    for (const char* reached : {".", "data.dat.writing", "data.dat.bak.writing", "saves.commit.writing", "local"}) {
        EXPECT_TRUE(std::ranges::count(names, reached) > 0) << reached << " is not among " << fmt::format("{}", names);
    }
    for (const std::string& name : names) {
        EXPECT_FALSE(name.starts_with("..") || name.find("pipe:") != name.npos || name.find('"') != name.npos) << name;
    }
    // Counted on those names alone, the calls are the same as the game's own.
    const fs::path again = Copy();
    const Outcome counted = Play(again, script, Fault{.call = Call::Write, .only = In(again, names)}, true);
    ASSERT_EQ(counted.status, 0) << Tail(counted);
    EXPECT_GT(counted.calls.at(Call::Write), 0);
    EXPECT_LE(counted.calls.at(Call::Write), seen.calls.at(Call::Write));
    EXPECT_EQ(counted.calls.at(Call::Rename), seen.calls.at(Call::Rename));
}

TEST_F(DiskFaults, AFailedCommitOfThePreferencesAloneIsTriedAgain) {
    Prepare("progress 1_3\nhome");
    // The switch is all that this commit holds: the save's own file is not in it.
    const std::string script = ALLOW_FAULTS +
                               "tap play\nhome\ninclude open_settings\ntap music_switch\nexpect music none\n"
                               "wait 7\nkill\ntap play\nhome\nexpect music none";
    // Not the folder: the start syncs it too, in a thread of its own, so an error at its Nth sync would be two, and
    // whether the second follows a retry, and the notice covers the settings, would depend on the disk's pace. A folder
    // that cannot be synced has a test of its own.
    const std::vector<std::string> names{"preferences.json.writing", "preferences.json.bak.writing",
                                         "saves.commit.writing"};
    int faults = 0;
    for (const Call call : {Call::Write, Call::Sync, Call::Rename}) {
        const int calls = Count(script, call, names);
        for (int nth = 1; nth <= calls; ++nth) {
            const fs::path folder = Copy();
            const Fault fault{call, nth, "error=EIO", false, In(folder, names)};
            const Outcome outcome = Play(folder, script, fault);
            faults += outcome.injected;
            EXPECT_EQ(outcome.status, 0) << "after " << Describe(fault) << ":\n" << Tail(outcome);
        }
    }
    EXPECT_GT(faults, 2);
}

TEST_F(DiskFaults, TheNoticeWaitsUntilARetryHasFailed) {
    Prepare("progress 1_3\nhome");
    const std::vector<std::string> names{"data.dat.writing"};
    // One error, which the retry mends: the player hears nothing, and the save is whole.
    const std::string once = ALLOW_FAULTS + "tap play\nhome\nwait 12\nexpect not visible save_failed";
    const int writes = Count(once, Call::Write, names);
    ASSERT_GT(writes, 0);
    for (int nth = 1; nth <= writes; ++nth) {
        const fs::path folder = Copy();
        const Fault fault{Call::Write, nth, "error=EIO", false, In(folder, names)};
        const Outcome outcome = Play(folder, once, fault);
        EXPECT_TRUE(outcome.injected) << Describe(fault);
        EXPECT_EQ(outcome.status, 0) << "after " << Describe(fault) << ":\n" << Tail(outcome);
    }
    // A disk that goes on failing: the retry fails as well, and then the player hears of it.
    const fs::path folder = Copy();
    const Outcome outcome = Play(folder, ALLOW_FAULTS + "tap play\nhome\nuntil visible save_failed",
                                 Fault{Call::Write, 1, "error=EIO", true, In(folder, names)});
    EXPECT_EQ(outcome.status, 0) << Tail(outcome);
}

TEST_F(DiskFaults, AFolderThatCannotBeSyncedFailsTheCommitAndConfirmsNoPurchase) {
    Prepare("progress 1_5\nhome");
    // The notice of a disk that fails comes before the purchase, or long after.
    const std::string pay = ALLOW_FAULTS +
                            "tap play\nhome\nwait 6\nif tappable save_failed/ok: tap save_failed/ok\n"
                            "tap ruby_counter\ntap buy_rubies_2\ntap store_buy\nuntil visible reward_panel\nwait 1";
    const std::string collect = "tap play\nwait 4";
    const auto pending = [](const fs::path& folder) {
        const auto ledger = ReadJson(folder / "store/pending.json");
        return ledger && ledger->contains("pending") ? (*ledger)["pending"].size() : 0u;
    };
    const fs::path paid = Copy();
    ASSERT_EQ(Play(paid, pay).status, 0);
    ASSERT_EQ(pending(paid), 0u);
    const int rubies = NamedSave(paid).value().ruby;

    const int syncs = Count(pay, Call::Sync, {"."});
    ASSERT_GT(syncs, 3);
    for (int nth = 1; nth <= syncs; ++nth) {
        // From then on the folder cannot be synced, as on a disk that is failing.
        const fs::path folder = Copy();
        const Fault fault{Call::Sync, nth, "error=EIO", true, In(folder, {"."})};
        const Outcome outcome = Play(folder, pay, fault);
        EXPECT_EQ(outcome.status, 0) << Describe(fault) << ":\n" << Tail(outcome);
        if (!outcome.injected) continue;
        EXPECT_NE(outcome.output.find("Cannot sync the folder"), std::string::npos) << Describe(fault);
        if (nth == 1) {
            EXPECT_EQ(pending(folder), 1u) << "no commit landed, so the store is still owed the goods";
        }
        // Once the folder can be synced again, the purchase is paid once.
        EXPECT_EQ(Play(folder, collect).status, 0);
        EXPECT_EQ(NamedSave(folder).value().ruby, rubies) << Describe(fault);
        EXPECT_EQ(pending(folder), 0u) << Describe(fault);
    }
}

TEST_F(DiskFaults, AFullDiskAtTheStartAfterAKillMidCommitKeepsWhatLanded) {
    Prepare(
        R"(remote item_config {"items":[{"id":110000,"itemName":"Double Coins","unlock":"1_2","cost":30,"unitPrice":6}]}
progress 1_5
restart
home
set ruby 40)");
    const std::string buy =
        "tap play\nhome\ntap shop\ntap shop_tab_boosters\ntap buy_shop_item_110000\ntap buy_shop_item_110000\n"
        "expect item.110000 3\nwait 0.6\ntap buy_shop_item_110000\nexpect ruby 10\nwait 1";
    // The renames of the save's two copies come after the record's: a kill at either leaves the record new and the
    // save's own place old.
    const std::vector<std::string> after{"data.dat.bak.writing", "data.dat.writing"};
    const int renames = Count(buy, Call::Rename, after);
    ASSERT_GT(renames, 0);
    for (int nth = 1; nth <= renames; ++nth) {
        const fs::path folder = Copy();
        const Fault kill{Call::Rename, nth, "signal=KILL", false, In(folder, after)};
        ASSERT_EQ(Play(folder, buy, kill).status, -SIGKILL) << Describe(kill);
        const auto named = NamedSave(folder);
        ASSERT_TRUE(named) << Describe(kill);
        const std::string holds =
            fmt::format("expect ruby {}\nexpect item.110000 {}\n", named->ruby, named->GetItemQuantity(110000));

        // No copy of the saves can be written at the start.
        std::vector<std::string> copies{"saves.commit.writing"};
        for (const std::string name : {"data.dat", "event_data.dat", "preferences.json"}) {
            for (const char* ending : {".writing", ".writing2", ".bak.writing", ".bak.writing2"}) {
                copies.push_back(name + ending);
            }
        }
        const Fault full{Call::Write, 1, "error=ENOSPC", true, In(folder, copies)};
        const Outcome start =
            Play(folder, ALLOW_FAULTS + "tap play\nhome\n" + holds + "until visible save_failed", full);
        EXPECT_EQ(start.status, 0) << "after " << Describe(kill) << ", with a full disk:\n" << Tail(start);
        EXPECT_NE(start.output.find("back in place"), std::string::npos) << Describe(kill);
        // With room again, the repair lands and nothing goes back.
        const Outcome later = Play(folder, "tap play\nhome\n" + holds);
        EXPECT_EQ(later.status, 0) << "after " << Describe(kill) << ", with room again:\n" << Tail(later);
    }
}

/// From a player's home screen with no energy, an energy video watched in the level's panel.
const std::string WATCH_ENERGY_VIDEO = "tap play\nhome\nopen 1\ntap level_play\ntap energy_video\nwatch ad\nwait 1";

/// How many shows of a placement the ad counts on the disk hold; -1 when it has no record there.
int AdsCountOnDisk(const fs::path& folder, const std::string& placement) {
    const auto text =
        platform::DecodeStringRecord(platform::DiskFiles::ReadWhole((folder / "ads_data.dat").string()).value_or(""));
    const auto tree = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (!tree.is_object() || !tree.contains("adsCollection")) return -1;
    int count = -1;
    for (const auto& record : tree["adsCollection"]) {
        if (record.value("adsName", "") == placement) count = record.value("adsCount", 0);  // the last one counts
    }
    return count;
}

TEST_F(DiskFaults, AVideoIsNeverCountedWithoutTheEnergyItPaid) {
    Prepare("progress 1_4\nhome\nset energy 0");
    const std::string& watch = WATCH_ENERGY_VIDEO;
    const fs::path whole = Copy();
    ASSERT_EQ(Play(whole, watch).status, 0);
    ASSERT_EQ(NamedSave(whole).value().energy, 1);
    ASSERT_EQ(AdsCountOnDisk(whole, "energy_panel"), 1);

    // The commit that pays the point, and the counts' own file.
    std::vector<std::string> names{".", "saves.commit.writing", "ads_data.dat.writing"};
    for (const std::string name : {"data.dat", "preferences.json"}) {
        for (const char* ending : {".writing", ".bak.writing"}) names.push_back(name + ending);
    }
    int kills = 0;
    for (const Call call : playtest::ALL_CALLS) {
        const int calls = Count(watch, call, names);
        for (int nth = 1; nth <= calls; ++nth) {
            const fs::path folder = Copy();
            const Fault kill{call, nth, "signal=KILL", false, In(folder, names)};
            const Outcome outcome = Play(folder, watch, kill);
            if (outcome.status != -SIGKILL) continue;
            ++kills;
            ASSERT_EQ(Play(folder, "tap play\nhome\nwait 1").status, 0) << "after " << Describe(kill);
            const int energy = NamedSave(folder).value().energy, shows = AdsCountOnDisk(folder, "energy_panel");
            EXPECT_TRUE(energy == 1 || shows == 0) << "after " << Describe(kill) << " the video is counted " << shows
                                                   << " times, and the energy is " << energy;
        }
    }
    EXPECT_GT(kills, 5);
}

/// The counts' file keeps the day's quota across a restart, so a count that could not be written goes with the next
/// save, or at the latest with the one written at quit.
TEST_F(DiskFaults, AVideoCountThatCouldNotBeWrittenGoesWithTheNextSave) {
    Prepare("progress 1_4\nhome\nset energy 0");
    const std::string watch = ALLOW_FAULTS + WATCH_ENERGY_VIDEO + "\nexpect energy 1\nwait 60\n";
    for (const char* then : {"set gold 7\nwait 1", "restart"}) {
        const fs::path folder = Copy();
        const Outcome outcome =
            Play(folder, watch + then, Fault{Call::Write, 1, "error=EIO", false, In(folder, {"ads_data.dat.writing"})});
        ASSERT_EQ(outcome.status, 0) << then << ":\n" << Tail(outcome);
        EXPECT_TRUE(outcome.injected) << then;
        EXPECT_EQ(AdsCountOnDisk(folder, "energy_panel"), 1) << then;
    }
}

/// Whichever save of the video fails once, the count waits for the retry that lands it, and is written after that.
TEST_F(DiskFaults, AVideoCountWaitsForTheRetryOfASaveThatFailed) {
    Prepare("progress 1_4\nhome\nset energy 0");
    const std::string watch = ALLOW_FAULTS + WATCH_ENERGY_VIDEO + "\nexpect energy 1\nwait 10";
    const int writes = Count(watch, Call::Write, {"data.dat.writing"});
    ASSERT_GT(writes, 1);
    for (int nth = 1; nth <= writes; ++nth) {
        const fs::path folder = Copy();
        const Fault fault{Call::Write, nth, "error=EIO", false, In(folder, {"data.dat.writing"})};
        const Outcome outcome = Play(folder, watch, fault);
        ASSERT_EQ(outcome.status, 0) << Describe(fault) << ":\n" << Tail(outcome);
        EXPECT_EQ(NamedSave(folder).value().energy, 1) << Describe(fault);
        EXPECT_EQ(AdsCountOnDisk(folder, "energy_panel"), 1) << Describe(fault);
    }
}

TEST_F(DiskFaults, AJournalThatCannotBeAddedToSaysSoOnce) {
    Prepare("progress 1_3\nhome");
    const fs::path folder = Copy();
    const Outcome outcome = Play(folder, "tap play\nhome\nlevel 1_4\ninclude win_open_level\nhome\nwait 1",
                                 Fault{Call::Write, 1, "error=EIO", true, In(folder, {"local/analytics.jsonl"})});
    ASSERT_EQ(outcome.status, 0) << Tail(outcome);
    const auto count = [](const std::string& text, const std::string& part) {
        int found = 0;
        for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++found;
        return found;
    };
    EXPECT_GT(count(outcome.trace, "(INJECTED)"), 1);
    EXPECT_EQ(count(outcome.output, "\"local/analytics.jsonl\" cannot be added to"), 1) << Tail(outcome);
}

/// Whether the stand-in backend's record holds the gift code RUBY100 as used.
bool IsRuby100Spent(const fs::path& folder) {
    const auto record = ReadJson(folder / "local/backend.json");
    return record && record->contains("used") && std::ranges::count((*record)["used"], "code:ruby100") > 0;
}

/// On a disk with room for the stand-in backend's record and none for the saves, a gift code is not sent: the backend
/// would spend it, and the game could not keep its rubies past a quit.
TEST_F(DiskFaults, AGiftCodeIsNotSentWhileTheSavesCannotLand) {
    Prepare("progress 1_15\nset ruby 0\nhome");
    const std::string redeem = "include open_gift_code\ntype RUBY100\ntap gift_code_redeem\nwait 2\n";
    std::vector<std::string> saves{"saves.commit.writing"};
    for (const std::string name : {"data.dat", "event_data.dat", "preferences.json"}) {
        for (const char* ending : {".writing", ".bak.writing"}) saves.push_back(name + ending);
    }
    const fs::path folder = Copy();
    const Outcome full = Play(folder,
                              ALLOW_FAULTS + "tap play\nhome\nwait 1\n" + redeem +
                                  "expect text Your progress can't be saved right now, so the code was not sent. Try "
                                  "it again once the game saves.",
                              Fault{Call::Write, 1, "error=ENOSPC", true, In(folder, saves)});
    EXPECT_EQ(full.status, 0) << "the panel does not say why:\n" << Tail(full);
    EXPECT_TRUE(full.injected);
    EXPECT_FALSE(IsRuby100Spent(folder));
    // With room again, the code pays once.
    ASSERT_EQ(Play(folder, "tap play\n" + redeem).status, 0);
    EXPECT_EQ(NamedSave(folder).value().ruby, 100);
    EXPECT_TRUE(IsRuby100Spent(folder));
}

TEST_F(DiskFaults, TheStandInBackendAnswersAsItsRecordOfAUsedCodeSays) {
    Prepare("progress 1_15\nset ruby 0\nhome");
    const std::string redeem = ALLOW_FAULTS +
                               "allow error HTTP 500\nallow error out of quota\ntap play\ninclude open_gift_code\n"
                               "type RUBY100\ntap gift_code_redeem\nwait 2";
    struct Case {
        const char* what;
        std::vector<std::string> names;  ///< the files and folders whose calls count and fail
        Fault fault;
        bool isGranted;  ///< the use reached the file and could not be taken back
    };
    const std::vector<Case> cases{
        // The record's rename has landed; only its folder cannot be synced. It is written again without the mark.
        {"a folder sync", {"local"}, {Call::Sync, 1, "error=ENOSPC"}, false},
        {"every folder sync", {"local"}, {Call::Sync, 1, "error=ENOSPC", true}, false},
        // ... and nothing more of it can be written: the mark stays, and is granted.
        {"a folder sync and all after",
         {"local", "local/backend.json.writing"},
         {Call::Sync, 2, "error=ENOSPC", true},
         true},
        {"the rename", {"local/backend.json.writing"}, {Call::Rename, 1, "error=EIO"}, false},
        {"the write", {"local/backend.json.writing"}, {Call::Write, 1, "error=ENOSPC", true}, false},
    };
    for (Case item : cases) {
        const fs::path folder = Copy();
        item.fault.only = In(folder, item.names);
        const Outcome outcome = Play(folder, redeem, item.fault);
        ASSERT_EQ(outcome.status, 0) << item.what << ":\n" << Tail(outcome);
        EXPECT_TRUE(outcome.injected) << item.what;
        // What the player was told and what the stand-in's file holds agree: a code is spent only when it was paid.
        const int rubies = NamedSave(folder).value().ruby;
        EXPECT_EQ(rubies, item.isGranted ? 100 : 0) << item.what;
        EXPECT_EQ(IsRuby100Spent(folder), rubies == 100) << item.what << ": " << rubies << " rubies";
        // Asked again on a sound disk, the code pays once.
        ASSERT_EQ(Play(folder, redeem).status, 0) << item.what;
        EXPECT_EQ(NamedSave(folder).value().ruby, 100) << item.what;
        EXPECT_TRUE(IsRuby100Spent(folder)) << item.what;
    }
    // Granted on what its file holds, the code stays spent for the rest of that run too.
    const Case& granted = cases[2];
    const fs::path folder = Copy();
    Fault fault = granted.fault;
    fault.only = In(folder, granted.names);
    const Outcome twice =
        Play(folder, redeem + "\ntap reward_claim\ninclude open_gift_code\ntype RUBY100\ntap gift_code_redeem\nwait 2",
             fault);
    ASSERT_EQ(twice.status, 0) << Tail(twice);
    EXPECT_EQ(NamedSave(folder).value().ruby, 100) << "redeemed twice in one run";
}

/// Each file's contents as they were written, in turn, from a trace of `-y -x` writes.
std::map<std::string, std::vector<std::string>> WritesIn(const std::string& trace, const fs::path& folder) {
    std::map<std::string, std::vector<std::string>> writes;
    for (const std::string& line : engine::Split(trace, '\n')) {
        const auto open = line.find("write(");
        const auto path = line.find('<', open), end = line.find(">, \"", open);
        if (open == line.npos || path == line.npos || end == line.npos) continue;
        std::string name = fs::path(line.substr(path + 1, end - path - 1)).lexically_relative(folder).string();
        if (!name.ends_with(".writing") || name.ends_with(".bak.writing")) continue;
        name.resize(name.size() - std::string_view(".writing").size());
        writes[name].push_back(line.substr(end + 4, line.rfind('"') - end - 4));
    }
    return writes;
}

TEST_F(DiskFaults, OnASlowDiskEachChangeIsWrittenOnce) {
    Prepare("progress 2_5\ninclude join_every_event\nhome");
    const fs::path folder = Copy();
    // Five milliseconds a sync, as on a real disk: the frames go on while a commit is being written.
    const Outcome outcome =
        playtest::RunTraced({"-y", "-x", "-s", "4000000", "-e", "trace=write", "-e", "inject=fsync:delay_exit=5000"},
                            {"--data-dir", folder.string(), "--durable", "run", "-"},
                            "tap play\nhome\nlevel 2_6\ninclude win_open_level\n"
                            "home\nwait 3");
    ASSERT_EQ(outcome.status, 0) << Tail(outcome);
    const auto writes = WritesIn(outcome.trace, folder);
    ASSERT_TRUE(writes.contains("data.dat"));
    for (const auto& [name, contents] : writes) {
        std::vector<std::size_t> again;
        for (std::size_t i = 1; i < contents.size(); ++i) {
            if (contents[i] == contents[i - 1]) again.push_back(i + 1);
        }
        EXPECT_TRUE(again.empty()) << name << " is written again as it was, at its writes "
                                   << testing::PrintToString(again) << " of " << contents.size();
    }
}

}  // namespace
