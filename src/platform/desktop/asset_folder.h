#pragma once

#include <filesystem>

#include "engine/assets.h"

namespace platform {

/// The built-in files, read from folders on disk. A file in an earlier folder hides one in a later folder, which is
/// how tests lay fixtures over the real content.
class AssetFolder : public engine::Assets {
public:
    explicit AssetFolder(std::vector<std::filesystem::path> roots) : roots(std::move(roots)) {}
    explicit AssetFolder(std::filesystem::path root) : roots{std::move(root)} {}

    bool Exists(const std::string& path) const override;
    std::optional<std::string> Read(const std::string& path) const override;
    std::vector<std::string> List(const std::string& folder) const override;

private:
    std::optional<std::filesystem::path> Locate(const std::string& path) const;

    std::vector<std::filesystem::path> roots;
};

}  // namespace platform
