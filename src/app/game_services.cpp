#include "app/app.h"
#include "app/wiring.h"

namespace app {

void AddGameServices([[maybe_unused]] App& app) {}

}  // namespace app
