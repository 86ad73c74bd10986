/*
 * Keeps one client alive across scenes: a newcomer destroys itself when it finds a real client,
 * but removes a placeholder and takes its place.
 */
#include "pexa_sdk/core/pexa_core.h"

#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/world.h"

namespace Pexa {

PexaCore& PexaCore::Instance() {
    if (PexaCore* client = engine::Find<PexaCore>()) return *client;
    engine::log::Error("Pexa is NOT set up!!! Please drag PexaObject to the scene and fill in appId");
    return engine::CreateObject("Pexa Decoy").Add<PexaCore>(ClientSettings{}, true);
}

void PexaCore::OnCreate() {
    if (PexaCore* oldest = engine::Find<PexaCore>(); oldest && oldest != this) {
        if (!oldest->isDecoy) return GetObject().Destroy();
        oldest->GetObject().Destroy();
    }
    engine::KeepAcrossScenes(GetObject());
    // A placeholder stops here, so the base class's own OnCreate does not run for it.
    if (isDecoy) return;
    SetRequestContentType(RequestContentType::Json);
    PexaClientBase::OnCreate();
}

}  // namespace Pexa
