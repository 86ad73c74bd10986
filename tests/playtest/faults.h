#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Faults injected by strace into the system calls of a playtest process, which shares nothing with the game's own
/// test layer: the real disk code, its writer thread and its syncs see a true error or die at a true kill.
namespace playtest {

/// The calls by which the disk code changes the disk.
enum class Call { Write, Sync, Rename, Unlink };
inline constexpr Call ALL_CALLS[] = {Call::Write, Call::Sync, Call::Rename, Call::Unlink};

/// What befalls the call: "signal=KILL", "error=EIO" or "error=ENOSPC".
struct Fault {
    Call call;
    int nth = 1;           ///< counted in each thread on its own, from 1
    std::string what;      ///< strace's words for it; none only counts the calls
    bool onward = false;   ///< every call from the nth on, as a full disk would
    /// When not empty, only the calls on these files or folders count and fail. A file's rename or removal is told by
    /// its last part, so another file of that name in another folder would count too.
    std::vector<std::filesystem::path> only = {};
};

std::string NameOf(Call call);
std::string Describe(const Fault& fault);

/// Whether strace is there and may trace a child here.
bool CanInjectFaults();

struct Outcome {
    int status = -1;              ///< the exit status, or minus the signal that ended it
    std::string output;           ///< standard output and error
    std::string trace;            ///< what strace wrote
    std::map<Call, int> calls;    ///< the most calls of each kind that one thread made
    bool injected = false;        ///< whether the fault came about
};

/// The names beneath `folder` that the calls of a trace reached, by a descriptor or a path: what a fault given them
/// as `only` counts and fails, and no other call, such as the sanitizers' own writes to pipes. Counting runs show the
/// paths of their descriptors.
std::vector<std::string> NamesBeneath(const std::string& trace, const std::filesystem::path& folder);
/// Those names as paths beneath the folder, "." being the folder itself.
std::vector<std::filesystem::path> PathsBeneath(const std::filesystem::path& folder,
                                                const std::vector<std::string>& names);

/// Runs `build/playtest` with these arguments and `input` on its standard input, under strace when `fault` or
/// `count` asks for it (counting traces every kind of call, on the fault's files only if it names some). Waits at
/// most `timeout` seconds, then kills it.
Outcome RunPlaytest(const std::vector<std::string>& arguments, const std::string& input = "",
                    const std::optional<Fault>& fault = std::nullopt, bool count = false, double timeout = 120);
/// The same under strace with these options, or untraced when there are none.
Outcome RunTraced(const std::vector<std::string>& options, const std::vector<std::string>& arguments,
                  const std::string& input = "", double timeout = 120);

/// The playtest program, beside the running one or in the build folder.
std::filesystem::path PlaytestProgram();

}  // namespace playtest
