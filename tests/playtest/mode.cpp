/*
 * Keeps the list of modes and spreads jobs over child processes. A Mode enters itself in the list
 * when it is constructed. RunInParallel forks one child for each job, and the child leaves its
 * answer in a file named after the job's index, which the parent reads once that child has exited
 * with status 0.
 */
#include "playtest/mode.h"

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace playtest {

Mode::Mode(std::string name, std::string help, std::vector<Parameter> parameters,
           std::function<bool(const Options&, const Parameters&)> run)
    : name(std::move(name)), help(std::move(help)), parameters(std::move(parameters)), run(std::move(run)) {
    All().push_back(this);
}

std::vector<const Mode*>& Mode::All() {
    // Being local, the list is built at its first use, so modes constructed before main can
    // register in whatever order their files are initialised.
    static std::vector<const Mode*> modes;
    return modes;
}

std::vector<std::optional<std::string>> RunInParallel(int count, const std::function<std::string(int)>& job) {
    const TemporaryFolder mailbox;
    const auto letter = [&mailbox](int index) { return mailbox.Path() / std::to_string(index); };
    std::vector<std::optional<std::string>> results(count);
    std::map<pid_t, int> running;
    const auto collectOne = [&] {
        int status = 0;
        const auto child = running.extract(wait(&status));
        if (child && status == 0) results[child.mapped()] = ReadScript(letter(child.mapped()));
    };

    for (int index = 0; index < count; ++index) {
        while (running.size() >= std::max(std::thread::hardware_concurrency(), 1u)) collectOne();
        // Text still buffered at the fork would be copied into the child and printed twice.
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("no child process could be started");
        if (child > 0) {
            running[child] = index;
            continue;
        }
        int status = EXIT_SUCCESS;
        try {
            // The unnamed stream closes at the end of this statement, before the child exits.
            std::ofstream(letter(index)) << job(index);
        } catch (const std::exception& failure) {
            fmt::print(stderr, "{}\n", failure.what());
            status = EXIT_FAILURE;
        }
        // Exiting here destroys no locals, so the mailbox stays for the parent.
        std::exit(status);
    }
    while (!running.empty()) collectOne();
    return results;
}

}  // namespace playtest
