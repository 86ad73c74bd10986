// A folder of the data folder swapped for a link to one outside it, again and again while the game writes, as another
// program could do at any instant: nothing of the game's may land outside the data folder.
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <stdio.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <atomic>
#include <cstddef>
#include <thread>

#include "app/log_file.h"
#include "engine/log.h"
#include "platform/desktop/file_descriptor.h"
#include "platform/local/journal.h"
#include "support/fixtures.h"

namespace {

namespace fs = std::filesystem;
using namespace testing;

/// Exchanges each folder with a link to a folder outside the data folder and back, as fast as it can, until it is
/// destroyed; then each is a folder again.
class Swapper {
public:
    /// The links and what they lead to are made in `outside`.
    Swapper(const std::vector<fs::path>& folders, const fs::path& outside) {
        for (const fs::path& folder : folders) {
            const fs::path target = outside / "elsewhere" / folder.filename(),
                           link = outside / ("link-" + folder.filename().string());
            fs::create_directories(target);
            fs::create_directories(folder);
            fs::create_symlink(target, link);
            pairs.push_back({folder, link});
        }
        thread = std::jthread([this](std::stop_token stop) {
            std::vector<bool> swapped(pairs.size());
            while (!stop.stop_requested()) {
                for (std::size_t i = 0; i < pairs.size(); ++i) {
                    if (Exchange(pairs[i])) swapped[i] = !swapped[i];
                }
            }
            for (std::size_t i = 0; i < pairs.size(); ++i) {
                if (swapped[i]) Exchange(pairs[i]);
            }
        });
    }
    ~Swapper() {
        thread.request_stop();
        thread.join();
    }

    int Swaps() const { return swaps; }

private:
    bool Exchange(const std::pair<fs::path, fs::path>& pair) {
        if (renameat2(AT_FDCWD, pair.first.c_str(), AT_FDCWD, pair.second.c_str(), RENAME_EXCHANGE) != 0) return false;
        ++swaps;
        return true;
    }

    std::vector<std::pair<fs::path, fs::path>> pairs;
    std::atomic<int> swaps = 0;
    std::jthread thread;
};

/// Runs `work` on a thread of its own, where openat2 fails with `error`, as on a kernel that lacks it (ENOSYS) or
/// under a sandbox's filter that refuses the calls it does not know (EPERM). Only that thread is filtered.
void WithoutOpenat2(int error, const std::function<void()>& work) {
    std::thread([&] {
        sock_filter program[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_openat2, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | std::uint32_t(error)),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        const sock_fprog filter{std::size(program), program};
        ASSERT_EQ(prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), 0);
        ASSERT_EQ(prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter), 0);
        ASSERT_EQ(syscall(SYS_openat2, AT_FDCWD, ".", nullptr, 0), -1);
        ASSERT_EQ(errno, error);
        work();
    }).join();
}

/// What lies in a folder, by path, but for the folders directly in it.
std::vector<std::string> Everything(const fs::path& folder) {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (fs::recursive_directory_iterator entry(folder, ignored), end; entry != end; entry.increment(ignored)) {
        if (!entry->is_directory(ignored) || entry.depth() > 0) {
            paths.push_back(entry->path().lexically_relative(folder).string());
        }
    }
    return paths;
}

class SwappedFolder : public support::EngineTest {
protected:
    SwappedFolder() {
        // Each change that meets a link fails, and the repair after it takes what a swapped folder hides for damage:
        // here only what lands outside matters.
        driver.AllowError("");
    }

    /// Plays while the stand-ins' folder and the quests' are swapped, and checks that the swaps met the game.
    void PlayWhileSwapped() {
        int played = 0;
        {
            const Swapper swapper({root / "local", root / "GameEvent/Quests"}, outside.Path());
            played = Play(ROUNDS);
            EXPECT_GT(swapper.Swaps(), 0);
        }
        EXPECT_THAT(Everything(elsewhere), IsEmpty()) << "after " << played << " of " << ROUNDS << " rounds";
        EXPECT_GT(linksMet, 0) << "the game never met a link";
    }

    /// Plays the stand-ins' journals and the quests' commits for that many rounds, or until something lands outside.
    /// Returns how many rounds it played.
    int Play(int rounds) {
        platform::Files& files = driver.Files();
        platform::Journal journal("local/swapped.jsonl");
        int round = 0;
        for (; round < rounds && Everything(elsewhere).empty(); ++round) {
            const std::string number = std::to_string(round);
            journal.AddJson("round", number);
            files.Write("local/state.json", number);
            files.Rename("local/state.json", round % 2 ? "local/even.json" : "local/odd.json");
            files.Remove("local/odd.json");
            files.WriteBehind("GameEvent/Quests/" + std::to_string(round % 3) + ".quest", number);
            files.Remove("GameEvent/Quests/" + std::to_string((round + 1) % 3) + ".quest");
            files.CommitGroup();
            files.Flush();
            files.List("GameEvent/Quests");
            files.Read("local/state.json");
        }
        return round;
    }

    static constexpr int ROUNDS = 4000;

    playtest::TemporaryFolder outside;
    const fs::path root = driver.Files().Root(), elsewhere = outside.Path() / "elsewhere";
    std::atomic<int> linksMet = 0;
    const engine::log::Listener listener{
        [this](auto, const std::string& line) { linksMet += line.find("link") != line.npos; }};
};

TEST_F(SwappedFolder, NothingLandsOutsideTheDataFolder) {
    PlayWhileSwapped();
}

TEST_F(SwappedFolder, NorWhereTheSystemHasNoOpenat2) {
    WithoutOpenat2(ENOSYS, [this] { PlayWhileSwapped(); });
}

/// The stand-ins' journals, appended to while the data folder itself is swapped for a link: each line lands in the
/// folder that the game holds open, and none beside the link's target.
TEST_F(SwappedFolder, TheJournalsReachTheDataFolderFromTheFolderHeldOpen) {
    std::vector<platform::Journal> journals;
    for (const char* name : {"analytics", "backend", "publisher", "attribution"}) {
        journals.emplace_back(fmt::format("local/{}.jsonl", name));
    }
    constexpr int LINES = 2000;
    int round = 0;
    {
        const Swapper swapper({root}, outside.Path());
        for (; round < LINES && Everything(elsewhere).empty(); ++round) {
            for (platform::Journal& journal : journals) journal.AddJson("round", std::to_string(round));
        }
        EXPECT_GT(swapper.Swaps(), 0);
    }
    EXPECT_THAT(Everything(elsewhere), IsEmpty()) << "after " << round << " rounds";
    for (const platform::Journal& journal : journals) EXPECT_THAT(journal.Entries(), SizeIs(LINES));
}

/// The game's log is opened at the start and again whenever it starts a new file.
TEST(SwappedLogFolder, LeadsNoLineOutside) {
    const playtest::TemporaryFolder data, outside;
    const fs::path logs = data.Path() / "logs";
    const std::string line(256 << 10, 'x');
    int round = 0;
    {
        const Swapper swapper({logs}, outside.Path());
        for (; round < 300 && Everything(outside.Path() / "elsewhere").empty(); ++round) {
            testing::internal::CaptureStderr();  // where it says that it plays without a log file
            const app::LogFile log(data.Path(), logs / "griddlerush.log");
            engine::log::Info("{}", line);
            testing::internal::GetCapturedStderr();
        }
    }
    EXPECT_THAT(Everything(outside.Path() / "elsewhere"), IsEmpty()) << "after " << round << " starts";
    EXPECT_THAT(Everything(logs), SizeIs(Gt(1))) << "no new file was started";
}

/// The walk from folder to folder, where openat2 cannot be had, opens what openat2 opens and fails where it fails.
TEST(OpenBeneath, StepByStepAnswersAsOpenat2Does) {
    const playtest::TemporaryFolder temporary;
    const fs::path& root = temporary.Path();
    fs::create_directories(root / "a/b");
    platform::FileDescriptor(open((root / "a/file").c_str(), O_WRONLY | O_CREAT, 0600));
    fs::create_directory_symlink("a", root / "link");
    fs::create_symlink("file", root / "a/to-file");
    fs::create_symlink("gone", root / "a/dangling");
    struct Case {
        std::string name;
        int flags;
    };
    const Case cases[] = {
        {"a/file", O_RDONLY},
        {"a/file", O_PATH},
        {"a/b", O_PATH | O_DIRECTORY},
        {"a//b/", O_RDONLY | O_DIRECTORY},
        {".", O_PATH | O_DIRECTORY},
        {"a/made", O_WRONLY | O_CREAT},
        {"a/missing", O_RDONLY},
        {"missing/file", O_RDONLY},
        {"link/file", O_RDONLY},
        {"link", O_PATH | O_DIRECTORY},
        {"link", O_RDONLY | O_DIRECTORY},
        {"link/b", O_PATH | O_DIRECTORY},
        {"a/to-file", O_RDONLY},
        {"a/to-file", O_PATH},
        {"a/dangling", O_WRONLY | O_CREAT},
        {"a/dangling", O_WRONLY | O_CREAT | O_EXCL},
        {"a/file", O_WRONLY | O_CREAT | O_EXCL},
        {"a/file/x", O_RDONLY},
        {"a/file", O_RDONLY | O_DIRECTORY},
        {"../x", O_RDONLY},
        {"/etc/hostname", O_RDONLY},
        {"", O_RDONLY},
    };
    /// What each case opens, by its device and number, or its error.
    const auto answers = [&] {
        const platform::FileDescriptor folder(open(root.c_str(), O_PATH | O_DIRECTORY));
        std::vector<std::string> found;
        for (const Case& each : cases) {
            const platform::FileDescriptor file = platform::OpenBeneath(*folder, each.name, each.flags, 0600);
            struct stat status {};
            const std::string answer = !file                        ? std::strerror(errno)
                                       : fstat(*file, &status) == 0 ? fmt::format("{}:{}", status.st_dev, status.st_ino)
                                                                    : "no status";
            found.push_back(fmt::format("\"{}\" {:o}: {}", each.name, each.flags, answer));
        }
        return found;
    };
    const std::vector<std::string> expected = answers();
    EXPECT_THAT(expected, Contains(HasSubstr("Too many levels of symbolic links")));
    for (const int error : {ENOSYS, EPERM}) {
        WithoutOpenat2(error, [&] { EXPECT_EQ(answers(), expected) << std::strerror(error); });
    }
}

}  // namespace
