/*
 * Runs the built sample program as a separate process and judges it by its exit status and by how
 * many lines of its output hold certain texts.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

namespace {

using namespace testing;

TEST(Sample, RunsEveryServiceAgainstTheStandIn) {
    // The sample is expected in the same directory as this test's own binary, which /proc/self/exe
    // points to on Linux.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("pexa_sample");
    constexpr int TIMED_OUT = 124;  // what timeout(1) returns
    FILE* pipe = popen(("timeout 60 \"" + program.string() + '"').c_str(), "r");
    ASSERT_TRUE(pipe);
    std::vector<std::string> lines;
    for (char line[8192]; std::fgets(line, sizeof line, pipe);) lines.emplace_back(line);
    const int status = pclose(pipe);
    EXPECT_EQ(status, 0) << (WEXITSTATUS(status) == TIMED_OUT ? "the sample did not end within a minute" : "");

    // Matching lines are counted, not occurrences, and only standard output comes through the
    // pipe. The count of 0 checks that the push token is never printed there.
    const std::pair<const char*, int> expected[] = {
        {"name: Sample", 1},
        {"Gift code result: ", 3},
        {"error: ", 2},
        {"/eventbatch: 200", 4},
        {"Active TriggerPoint level7 success", 1},
        {"Mail Count: 2", 1},
        {"' success", 2},
        {"Inivte Count: 2", 1},
        {"Start Quest: quest_1", 1},
        {"Done Quest: quest_1 - 4s", 1},
        {"Event Progress {", 1},
        {R"("score":250,"isSelf":true)", 1},
        {"Claim reward succeeded", 2},
        {"Claim reward failed", 2},
        {R"("score":702)", 1},
        {"Opened Ad: ", 1},
        {"Close Ad: ", 1},
        {"fake-push-token", 0},
    };
    for (const auto& [text, count] : expected) EXPECT_THAT(lines, Contains(HasSubstr(text)).Times(count)) << text;
}

}  // namespace
