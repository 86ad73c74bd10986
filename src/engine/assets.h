#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct RigData;

/// The built-in files, by their path below the asset folder ("config/item_config.json").
class Assets {
public:
    virtual ~Assets() = default;

    virtual bool Exists(const std::string& path) const = 0;
    virtual std::optional<std::string> Read(const std::string& path) const = 0;
    /// The sorted paths of the files directly in a folder.
    virtual std::vector<std::string> List(const std::string& folder) const = 0;

    /// Read once and shared. A missing or malformed rig is a logged error and an empty rig.
    std::shared_ptr<const RigData> LoadRig(const std::string& name);

private:
    std::map<std::string, std::shared_ptr<const RigData>> rigs;
};

Assets& GetAssets();

}  // namespace engine
