#include "platform/desktop/quit_signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>

#include <atomic>
#include <thread>

#include "platform/desktop/file_descriptor.h"
#include "playtest/test_host.h"
#include "support/real_wait.h"

namespace platform {
namespace {

TEST(QuitSignals, BecomeARequestToQuitAndCutAWaitShort) {
    const playtest::TemporaryFolder folder;
    const std::string pipe = folder.Path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRUSR | S_IWUSR), 0);
    {
        const QuitSignals signals;
        EXPECT_FALSE(signals.IsRaised());
        std::atomic<bool> isOver = false;
        const pthread_t waiter = pthread_self();
        const std::jthread sender([&] {
            const auto deadline = std::chrono::steady_clock::now() + support::REAL_PATIENCE;
            while (!isOver && std::chrono::steady_clock::now() < deadline) {
                pthread_kill(waiter, SIGTERM);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            // A reader at the other end lets a call that went on waiting finish, so that the test can fail.
            const FileDescriptor reader(isOver ? -1 : open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
            while (!isOver) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        });
        // With nobody at the other end, this would wait for ever if the call started again after the signal.
        const FileDescriptor writer(open(pipe.c_str(), O_WRONLY | O_CLOEXEC));
        const int reason = errno;
        isOver = true;
        EXPECT_FALSE(writer) << "the call went on waiting after the signal";
        EXPECT_EQ(reason, EINTR);
        EXPECT_TRUE(signals.IsRaised());
    }
    for (const int signal : {SIGINT, SIGHUP}) {
        const QuitSignals again;
        EXPECT_FALSE(again.IsRaised());
        std::raise(signal);
        EXPECT_TRUE(again.IsRaised()) << signal;
    }
}

}  // namespace
}  // namespace platform
