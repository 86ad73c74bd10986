#include "playtest/faults.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <csignal>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "engine/string_tools.h"
#include "playtest/test_host.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

/// The system calls behind each kind, as glibc makes them on Linux.
std::vector<std::string> SyscallsOf(Call call) {
    switch (call) {
        case Call::Write:
            return {"write", "pwrite64", "writev"};
        case Call::Sync:
            return {"fsync", "fdatasync"};
        case Call::Rename:
            return {"rename", "renameat", "renameat2"};
        case Call::Unlink:
            return {"unlink", "unlinkat"};
    }
    return {};
}

std::string SetOf(Call call) {
    std::string set;
    for (const std::string& name : SyscallsOf(call)) set += (set.empty() ? "" : ",") + name;
    return set;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// The most calls of each kind that one thread made, from the lines of `strace -f -o`.
std::map<Call, int> CountCalls(const std::string& trace) {
    std::map<std::pair<std::string, Call>, int> counts;
    for (const std::string& line : engine::Split(trace, '\n')) {
        std::istringstream words(line);
        std::string thread, call;
        words >> thread >> call;
        call = call.substr(0, call.find('('));
        // A call that another thread cut in on is told twice, as begun and as resumed.
        if (line.find("resumed>") != std::string::npos) continue;
        for (const Call kind : ALL_CALLS) {
            if (std::ranges::count(SyscallsOf(kind), call) > 0) ++counts[{thread, kind}];
        }
    }
    std::map<Call, int> most;
    for (const auto& [key, count] : counts) most[key.second] = std::max(most[key.second], count);
    return most;
}

}  // namespace

std::string NameOf(Call call) {
    constexpr const char* NAMES[] = {"write", "sync", "rename", "unlink"};
    return NAMES[int(call)];
}

std::string Describe(const Fault& fault) {
    return fmt::format("{} at {} {}{}", fault.what, NameOf(fault.call), fault.nth, fault.onward ? " and on" : "");
}

bool CanInjectFaults() {
    static const bool can = [] {
        return RunPlaytest({"commands"}, "", Fault{Call::Write, 1000, "error=EIO"}).status == 0;
    }();
    return can;
}

fs::path PlaytestProgram() {
    if (const char* chosen = std::getenv("PLAYTEST_PROGRAM")) return chosen;  // an older build, to compare
    const fs::path self = fs::read_symlink("/proc/self/exe");
    // The tests' programs lie beside it; any other is the playtest program itself, under whatever name.
    return self.filename().string().ends_with("_tests") ? self.parent_path() / "playtest" : self;
}

namespace {

std::vector<std::string> StraceOptions(const std::optional<Fault>& fault, bool count) {
    if (!fault && !count) return {};
    std::string traced;
    for (const Call call : ALL_CALLS) traced += (traced.empty() ? "" : ",") + SetOf(call);
    std::vector<std::string> words{"-e", "trace=" + (fault && !count ? SetOf(fault->call) : traced)};
    if (count) words.push_back("-y");
    for (const fs::path& path : fault ? fault->only : std::vector<fs::path>{}) {
        words.push_back("-P");
        words.push_back(path.string());
        // A file is renamed and removed by its name in its folder, which the call finds from the folder's descriptor,
        // and strace matches that name as it stands: only the descriptors are matched by their whole paths.
        if (std::error_code ignored; !fs::is_directory(path, ignored)) {
            words.push_back("-P");
            words.push_back(path.filename().string());
        }
    }
    if (fault && !fault->what.empty()) {
        words.push_back("-e");
        words.push_back(fmt::format("inject={}:{}:when={}{}", SetOf(fault->call), fault->what, fault->nth,
                                    fault->onward ? "+" : ""));
    }
    return words;
}

}  // namespace

std::vector<std::string> NamesBeneath(const std::string& trace, const fs::path& folder) {
    const std::string root = folder.lexically_normal().string();
    std::set<std::string> names;
    const auto take = [&](const std::string& path) {
        if (path == root) names.insert(".");
        if (path.starts_with(root + "/")) names.insert(fs::path(path).lexically_relative(root).string());
    };
    for (const std::string& line : engine::Split(trace, '\n')) {
        // A descriptor is shown as 4</its/path>, and a path as "/its/path". What a write writes is shown quoted too,
        // and is no path: of a write, only the descriptor counts.
        const std::size_t open = line.find('(');
        if (open == line.npos) continue;
        const bool isWrite = std::ranges::count(SyscallsOf(Call::Write), line.substr(line.rfind(' ', open) + 1,
                                                                                    open - line.rfind(' ', open) - 1));
        for (std::size_t at = line.find('<', open); at != line.npos; at = line.find('<', at + 1)) {
            if (const std::size_t end = line.find('>', at); end != line.npos) take(line.substr(at + 1, end - at - 1));
            if (isWrite) break;
        }
        for (std::size_t at = isWrite ? line.npos : line.find('"', open); at != line.npos;) {
            const std::size_t end = line.find('"', at + 1);
            if (end == line.npos) break;
            take(line.substr(at + 1, end - at - 1));
            at = line.find('"', end + 1);
        }
    }
    return {names.begin(), names.end()};
}

std::vector<fs::path> PathsBeneath(const fs::path& folder, const std::vector<std::string>& names) {
    std::vector<fs::path> paths;
    for (const std::string& name : names) paths.push_back(name == "." ? folder : folder / name);
    return paths;
}

Outcome RunPlaytest(const std::vector<std::string>& arguments, const std::string& input,
                    const std::optional<Fault>& fault, bool count, double timeout) {
    return RunTraced(StraceOptions(fault, count), arguments, input, timeout);
}

Outcome RunTraced(const std::vector<std::string>& options, const std::vector<std::string>& arguments,
                  const std::string& input, double timeout) {
    const TemporaryFolder scratch;
    const fs::path in = scratch.Path() / "in", out = scratch.Path() / "out", trace = scratch.Path() / "trace";
    std::ofstream(in, std::ios::binary) << input;

    std::vector<std::string> words;
    if (!options.empty()) {
        words = {"strace", "-f", "-qq", "-o", trace.string()};
        words.insert(words.end(), options.begin(), options.end());
    }
    words.push_back(PlaytestProgram().string());
    words.insert(words.end(), arguments.begin(), arguments.end());

    // The leak checker stops the world with a ptrace of its own, which it cannot do under strace.
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        if (options.empty() || !std::string_view(*entry).starts_with("ASAN_OPTIONS=")) environment.emplace_back(*entry);
    }
    if (!options.empty()) {
        const char* given = std::getenv("ASAN_OPTIONS");
        environment.push_back(fmt::format("ASAN_OPTIONS={}{}detect_leaks=0", given ? given : "", given ? ":" : ""));
    }
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    const pid_t child = fork();
    if (child == 0) {
        const int input = open(in.c_str(), O_RDONLY), output = open(out.c_str(), O_WRONLY | O_CREAT, 0600);
        dup2(input, STDIN_FILENO);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        execvpe(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    Outcome outcome;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout);
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            outcome.output = "timed out\n";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    outcome.output += ReadAll(out);
    if (!options.empty()) {
        outcome.trace = ReadAll(trace);
        outcome.calls = CountCalls(outcome.trace);
        // A kill by strace leaves the call unfinished, and the process dead of it.
        outcome.injected = outcome.trace.find("(INJECTED)") != std::string::npos || outcome.status == -SIGKILL;
    }
    return outcome;
}

}  // namespace playtest
