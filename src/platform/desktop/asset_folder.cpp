/*
 * Finds, reads and lists asset files across several root folders in their given order. Exists and
 * Read both go through Locate, so they agree on which root's file counts, while List merges the
 * folder's content from all roots.
 */
#include "platform/desktop/asset_folder.h"

#include <fstream>
#include <set>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

std::optional<fs::path> AssetFolder::Locate(const std::string& path) const {
    // Remote configuration can name assets, so a name must not lead out of the folder.
    if (path.starts_with('/') || path.find("..") != std::string::npos) return std::nullopt;
    for (const fs::path& root : roots) {
        if (std::error_code error; fs::is_regular_file(root / path, error)) return root / path;
    }
    return std::nullopt;
}

bool AssetFolder::Exists(const std::string& path) const {
    return Locate(path).has_value();
}

std::optional<std::string> AssetFolder::Read(const std::string& path) const {
    // A path not located becomes "", which cannot be opened, so it ends as nullopt below.
    std::ifstream file(Locate(path).value_or(""), std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> AssetFolder::List(const std::string& folder) const {
    // The set sorts the paths and lists a file found in two roots once. Sub-folders are not
    // searched.
    std::set<std::string> paths;
    for (const fs::path& root : roots) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(root / folder, error)) {
            if (entry.is_regular_file(error)) paths.insert((fs::path(folder) / entry.path().filename()).generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace platform
