#include "app/app.h"
#include "app/wiring.h"
#include "core/service.h"

namespace app {

void AddGameServices([[maybe_unused]] App& app) {
    core::AddCoreServices();
}

}  // namespace app
