// Every way of paying, with strace killing or failing a separate game process at each write, sync, rename and unlink
// of its real disk code in turn, and then, after a kill, at each of those calls of the start that repairs it.
#include <map>
#include <sstream>

#include <fmt/ranges.h>

#include "engine/string_tools.h"
#include "playtest/faults.h"
#include "playtest/mode.h"
#include "playtest/payments.h"

namespace playtest {
namespace {

namespace fs = std::filesystem;

constexpr const char* KILL = "signal=KILL";

/// A run under a fault hears of it in the log.
constexpr const char* ALLOW_FAULTS = "allow error Cannot\n";

/// What each call is put through: a kill, and the errors of a failing or a full disk.
std::vector<std::string> FatesOf(Call call, bool isRepair) {
    if (isRepair) return {KILL, "error=EIO"};
    if (call == Call::Write || call == Call::Sync) return {KILL, "error=EIO", "error=ENOSPC"};
    return {KILL, "error=EIO"};
}

std::string Said(const Tally& tally) {
    std::ostringstream text;
    text << tally;
    return text.str();
}

struct Trial {
    Fault fault;
    std::optional<Fault> repair;  ///< in the start after a kill
};

class Rounds {
public:
    Rounds(const Options& options, const Payment& payment) : options(options), payment(payment) {
        Driver driver(DriverOptions(setUp.Path()));
        RunScript(driver, payment.setUp, payment.name);
        driver.Shutdown();
    }

    /// The faults of the payment, every `every`th call of each kind, and of the repairs every `repairEvery`th (0:
    /// none). Prints each fault that paid twice or lost something, and those that left the payment in its window, and
    /// returns the counts of runs, of those that paid twice, lost, and left it in the window.
    std::array<int, 4> Run(int every, int repairEvery) {
        bool happened = false;
        const TemporaryFolder paidFolder, unmadeFolder, beforeFolder;
        Copy(paidFolder.Path());
        Require(Pay(paidFolder.Path(), std::nullopt).status == 0, "{} cannot be paid", payment.name);
        paid = Collect(paidFolder.Path(), happened);
        Require(happened, "{} has not happened once paid", payment.name);
        Copy(unmadeFolder.Path());
        unmade = Collect(unmadeFolder.Path(), happened);
        if (payment.isInWindow) {
            Copy(beforeFolder.Path());
            before = Collect(beforeFolder.Path(), happened, "tap play\nhome");
        }

        std::vector<Trial> trials;
        const Reach reach = CallsOf(payment.pay, std::nullopt);
        payNames = reach.names;
        for (const auto& [call, count] : reach.calls) {
            for (int nth = 1; nth <= count; nth += every) {
                for (const std::string& fate : FatesOf(call, false)) trials.push_back({{call, nth, fate}});
            }
        }
        const auto results = RunInParallel(int(trials.size()), [&](int i) { return Try(trials[i], repairEvery); });
        std::array<int, 4> counts{};
        std::map<Call, std::vector<int>> inWindow;  // the payment's own kills that left it there
        for (std::size_t i = 0; i < results.size(); ++i) {
            // A run that could not be judged may have lost anything.
            const std::string result = results[i].value_or("1 0 1 0 0 crashed\n");
            Arguments words(result);
            for (int& count : counts) count += words.Int();
            if (words.Int() > 0) inWindow[trials[i].fault.call].push_back(trials[i].fault.nth);
            if (const std::string said = words.Raw(); !said.empty()) {
                fmt::print("{} after {}: {}\n", payment.name, Describe(trials[i].fault), said);
            }
        }
        if (payment.window && counts[3] == 0) {
            fmt::print("{}: no run ended in its window, {}\n", payment.name, payment.window);
        } else if (payment.window) {
            std::vector<std::string> calls;
            for (const auto& [call, nths] : inWindow) {
                calls.push_back(fmt::format("{} {}", NameOf(call), fmt::join(nths, ", ")));
            }
            fmt::print("{} is left in its window, {}, by a kill at {}; {} runs ended there, with the starts after those "
                       "kills and the kills of a start that pays it again\n",
                       payment.name, payment.window, calls.empty() ? "no call of its own" : fmt::format("{}", fmt::join(calls, "; ")),
                       counts[3]);
        }
        return counts;
    }

private:
    Options DriverOptions(const fs::path& folder) const {
        Options driving = options;
        driving.dataDir = folder;
        driving.fixtures = payment.fixtures;
        if (payment.now) driving.now = payment.now;
        driving.durability = platform::Durability::Immediate;
        return driving;
    }

    void Copy(const fs::path& folder) const {
        fs::copy(setUp.Path(), folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    std::vector<std::string> ArgumentsFor(const fs::path& folder) const {
        std::vector<std::string> arguments{"--data-dir", folder.string(), "--durable", "--seed",
                                           std::to_string(options.seed), "--now", payment.now ? payment.now : options.now};
        for (const std::string& fixture : payment.fixtures) arguments.insert(arguments.end(), {"--fixture", fixture});
        arguments.insert(arguments.end(), {"run", "-"});
        return arguments;
    }

    Outcome Pay(const fs::path& folder, const std::optional<Fault>& fault) const {
        return RunPlaytest(ArgumentsFor(folder), std::string(ALLOW_FAULTS) + payment.pay, fault);
    }

    /// What the script reaches of the data folder, after the given fault: the names, and how many calls of each kind
    /// one thread makes at most on them.
    struct Reach {
        std::vector<std::string> names;
        std::map<Call, int> calls;
    };

    Reach CallsOf(const std::string& script, const std::optional<fs::path>& from) const {
        const auto fill = [&](const fs::path& folder) {
            if (from) {
                fs::copy(*from, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
            } else {
                Copy(folder);
            }
        };
        Reach reach;
        {
            const TemporaryFolder folder;
            fill(folder.Path());
            const Outcome seen = RunPlaytest(ArgumentsFor(folder.Path()), ALLOW_FAULTS + script, std::nullopt, true);
            reach.names = NamesBeneath(seen.trace, folder.Path());
        }
        // Counted again on those alone, as the faults count them: the calls of the sanitizers, which write to pipes
        // of their own, are none of the game's.
        const TemporaryFolder folder;
        fill(folder.Path());
        const Fault counted{.call = Call::Write, .only = PathsBeneath(folder.Path(), reach.names)};
        reach.calls = RunPlaytest(ArgumentsFor(folder.Path()), ALLOW_FAULTS + script, counted, true).calls;
        return reach;
    }

    /// Starts the game on the folder, takes what is there to take, and counts what the player owns. Tells whether the
    /// payment had happened, and whether it was in its window, at the start.
    Tally Collect(const fs::path& folder, bool& happened, std::optional<std::string> script = std::nullopt,
                  bool* isInWindow = nullptr) const {
        Driver driver(DriverOptions(folder));
        happened = !payment.hasHappened || payment.hasHappened(driver.Files());
        if (isInWindow) *isInWindow = payment.isInWindow && payment.isInWindow(driver.Files());
        RunScript(driver, script.value_or(payment.collect), payment.name, [](const std::string&) {});
        const Tally tally = Count(driver, payment);
        driver.Shutdown();
        return tally;
    }

    /// "RUNS TWICE LOST WINDOW", then whether the payment's own fault left it in its window, then what went wrong.
    std::string Try(const Trial& trial, int repairEvery) const {
        const TemporaryFolder folder;
        Copy(folder.Path());
        Fault fault = trial.fault;
        fault.only = PathsBeneath(folder.Path(), payNames);
        const Outcome outcome = Pay(folder.Path(), fault);
        if (!outcome.injected) return "0 0 0 0 0";
        // The start that follows, unharmed.
        int runs = 0, twice = 0, lost = 0, window = 0;
        std::string said;
        {
            const TemporaryFolder again;
            fs::copy(folder.Path(), again.Path(), fs::copy_options::recursive);
            const std::string judged = Judge(again.Path(), trial.fault.what == KILL);
            Arguments verdict(judged);
            runs += verdict.Int();
            twice += verdict.Int();
            lost += verdict.Int();
            window += verdict.Int();
            if (const std::string more = verdict.Raw(); !more.empty()) said += more + "\n";
        }
        const int isInWindow = window;
        if (trial.fault.what != KILL || repairEvery == 0) {
            return fmt::format("{} {} {} {} {} {}", runs, twice, lost, window, isInWindow, said);
        }
        // The start that repairs what the kill left, killed or failed at each of its calls in turn.
        const std::string collect = std::string(ALLOW_FAULTS) + payment.collect;
        const Reach repairs = CallsOf(payment.collect, folder.Path());
        for (const auto& [call, count] : repairs.calls) {
            for (int nth = 1; nth <= count; nth += repairEvery) {
                for (const std::string& fate : FatesOf(call, true)) {
                    const TemporaryFolder again;
                    fs::copy(folder.Path(), again.Path(), fs::copy_options::recursive);
                    const Fault repair{call, nth, fate, false, PathsBeneath(again.Path(), repairs.names)};
                    if (!RunPlaytest(ArgumentsFor(again.Path()), collect, repair).injected) continue;
                    const std::string judged = Judge(again.Path(), isInWindow > 0 || fate == KILL);
                    Arguments verdict(judged);
                    runs += verdict.Int();
                    twice += verdict.Int();
                    lost += verdict.Int();
                    window += verdict.Int();
                    if (const std::string more = verdict.Raw(); !more.empty()) {
                        said += fmt::format("then {} in the start: {}\n", Describe(repair), more);
                    }
                }
            }
        }
        return fmt::format("{} {} {} {} {} {}", runs, twice, lost, window, isInWindow, said);
    }

    /// "1 TWICE LOST WINDOW", then what went wrong. Only a kill may leave the payment in its window: an error there
    /// is answered as one, and the payment is then not made or paid, whichever the disk holds.
    std::string Judge(const fs::path& folder, bool mayBeInWindow) const {
        bool happened = false, isInWindow = false;
        const Tally found = Collect(folder, happened, std::nullopt, &isInWindow);
        // Every copy that the game writes is whole, so a start that sets one aside took it for damage.
        if (const auto aside = SetAside(folder); !aside.empty()) {
            return fmt::format("1 0 1 0 the start set aside {}, which the game wrote\n", fmt::join(aside, ", "));
        }
        if (found == paid || (found == unmade && !happened)) return "1 0 0 0";
        if (mayBeInWindow && isInWindow && found == before) return "1 0 0 1";
        const bool isMore = found.gold > paid.gold || found.ruby > paid.ruby || found.stars > paid.stars ||
                            found.items > paid.items || found.charges > paid.charges ||
                            !std::ranges::equal(found.flags, paid.flags, std::less_equal{});
        return fmt::format("1 {} {} 0 {} where {} is paid{}\n", int(isMore), int(!isMore), Said(found),
                           Said(paid), happened ? "" : fmt::format(" and {} unmade", Said(unmade)));
    }

    /// The files of the folder that were set aside as damaged since it was set up.
    std::vector<std::string> SetAside(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            const fs::path name = entry.path().lexically_relative(folder);
            if (name.filename().string().find(".bad") != std::string::npos && !fs::exists(setUp.Path() / name)) {
                names.push_back(name.string());
            }
        }
        return names;
    }

    const Options& options;
    const Payment& payment;
    TemporaryFolder setUp;
    Tally paid, unmade, before;  ///< before: what the player owns when nothing of the payment has been made
    std::vector<std::string> payNames;  ///< what the payment reaches of the data folder, where its faults fall
};

bool Faults(const Options& options, const Parameters& parameters) {
    const int every = std::max(std::stoi(parameters.at("--every")), 1);
    const int repairEvery = std::max(std::stoi(parameters.at("--repair-every")), 0);
    const std::vector<std::string> only = engine::Split(parameters.at("--only"), ',');
    Require(CanInjectFaults(), "strace is needed, and must be free to trace its children");
    int runs = 0, twice = 0, lost = 0, window = 0;
    for (const Payment& payment : PAYMENTS) {
        if (!parameters.at("--only").empty() && std::ranges::count(only, payment.name) == 0) continue;
        const auto [payRuns, payTwice, payLost, payWindow] = Rounds(options, payment).Run(every, repairEvery);
        fmt::print("{}: {} runs, {} paid twice, {} lost{}\n", payment.name, payRuns, payTwice, payLost,
                   payment.window ? fmt::format(", {} in its window", payWindow) : "");
        std::fflush(stdout);
        runs += payRuns, twice += payTwice, lost += payLost, window += payWindow;
    }
    fmt::print("{} runs, {} paid twice, {} lost, {} in a window where a kill costs the player\n", runs, twice, lost,
               window);
    return runs > 0 && twice == 0 && lost == 0;
}

const Mode FAULTS("faults",
                  "Kill and fail a separate game process by strace at every change of the disk of every way of paying, "
                  "and of the start that follows",
                  {{"--only", "Only these payments, by name with commas between", ""},
                   {"--every", "Every how manyth call of each kind", "1"},
                   {"--repair-every", "Every how manyth call of the start after a kill (0: none)", "1"}},
                  Faults);

}  // namespace
}  // namespace playtest
