#pragma once

#include "playtest/script.h"

namespace playtest {

/// The values given on the command line for a mode's own parameters, by name.
using Parameters = std::map<std::string, std::string>;

/// Adds a mode to the playtest program. It prints one closing line of figures and returns whether all went well.
struct Mode {
    struct Parameter {
        std::string name;  ///< "--steps", or "DIR" for a required positional one
        std::string help;
        std::string fallback;
    };

    Mode(std::string name, std::string help, std::vector<Parameter> parameters,
         std::function<bool(const Options&, const Parameters&)> run);

    static std::vector<const Mode*>& All();

    std::string name, help;
    std::vector<Parameter> parameters;
    std::function<bool(const Options&, const Parameters&)> run;
};

/// Runs `job(0)` to `job(count - 1)`, each in a child process and as many at once as there are cores, and returns what
/// each returned. A job that crashes gives none. No driver may be alive when this is called.
std::vector<std::optional<std::string>> RunInParallel(int count, const std::function<std::string(int)>& job);

}  // namespace playtest
