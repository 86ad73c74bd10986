#include "app/app.h"
#include "app/wiring.h"

namespace app {

void PlugOutsideServices([[maybe_unused]] App& app) {}

}  // namespace app
