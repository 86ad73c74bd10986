#pragma once

#include <filesystem>
#include <string>

namespace app {

std::string Version();

/// The checkout that the program was built from, which holds "assets".
std::filesystem::path SourceFolder();

}  // namespace app
