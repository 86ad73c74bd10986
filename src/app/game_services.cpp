#include "app/app.h"
#include "app/wiring.h"
#include "core/service.h"
#include "services/services.h"

namespace app {

void AddGameServices([[maybe_unused]] App& app) {
    core::AddCoreServices();
    services::AddServices();
}

}  // namespace app
