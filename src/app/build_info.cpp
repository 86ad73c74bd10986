/*
 * Returns the version and source folder that the build defines.
 */
#include "app/build_info.h"

namespace app {

std::string Version() {
    return GAME_VERSION;
}

std::filesystem::path SourceFolder() {
    return GAME_SOURCE_DIR;
}

}  // namespace app
