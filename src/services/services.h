#pragma once

namespace services {

/// Creates the backend client and every service of this folder that the game runs with.
void AddServices();

}  // namespace services
