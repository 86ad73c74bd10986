#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace platform {

/// A sub-folder of the data folder that holds downloaded ads. Their names and addresses come from a server, so only
/// plain file names and web addresses are accepted; anything else is simply never available.
class CreativeFolder {
public:
    enum class Outcome { Stored, NotFetched, NotWritten };

    explicit constexpr CreativeFolder(std::string_view folder) : folder(folder) {}

    /// Inside the data folder; empty for a refused name.
    std::string PathOf(const std::string& name) const;
    bool Has(const std::string& name) const;
    std::optional<std::string> Read(const std::string& name) const;
    /// Removes a file that turned out to be damaged, so that it is downloaded again.
    void Forget(const std::string& name) const;

    /// Fetches without credentials and stores the file whole or not at all. A failed fetch is logged; for a failed
    /// write, `done` is told why.
    void Download(engine::Component& owner, const std::string& url, const std::string& name,
                  std::function<void(Outcome, const std::string& failure)> done) const;

private:
    std::string_view folder;
};

}  // namespace platform
