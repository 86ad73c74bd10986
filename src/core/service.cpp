/*
 * Builds the object that carries the core services, one component each, under the persistent root,
 * where it outlives scene changes. Each service registers itself as the single instance of its
 * type when it is created, and other code then reaches it through that type. The builder of the
 * loading scene is registered first, as scene changes load that scene by name.
 */
#include "core/service.h"

#include "core/account/database_controller.h"
#include "core/audio_controller.h"
#include "core/config/firebase_service_controller.h"
#include "core/data/data_controller.h"
#include "core/data/event_data_controller.h"
#include "core/data/level_data_controller.h"
#include "core/data/player_classify_controller.h"
#include "core/effects/ui_effects.h"
#include "core/live/event_2day_data_manager.h"
#include "core/live/event_stores.h"
#include "core/loading_scene_controller.h"
#include "core/message_manager.h"
#include "core/scene_controller.h"
#include "core/scene_names.h"
#include "core/ui_controller.h"

namespace core {

void AddCoreServices() {
    engine::GetScenes().Register(scene::LOADING, LoadingSceneController::BuildScene);
    // The services share this object. A later copy under `LaterCopy::DestroysItself` destroys the
    // object that it sits on, so adding such a service here twice would take down all the others
    // with it.
    engine::Object& services = engine::GetScenes().Persistent().AddRoot("core_services");
    services.Add<TargetFPS>();
    services.Add<MessageManager>();
    services.Add<AudioController>();
    services.Add<UIController>();
    services.Add<SceneController>();
    services.Add<FirebaseServiceController>();
    services.Add<LevelDataController>();
    services.Add<PlayerClassifyController>();
    services.Add<DataController>();
    services.Add<EventDataController>();
    services.Add<DatabaseController>();
    services.Add<Event2DayDataManager>();
    services.Add<OrangeHarvestDataController>();
    services.Add<EventPassDataController>();
    services.Add<ItemEventPassDataController>();
    services.Add<ChristmasNightDataController>();
    services.Add<ItemChristmasNightDataController>();
    services.Add<EasterEPDataController>();
    services.Add<ItemEasterEPDataController>();
    services.Add<CollectPuzzleDataController>();
    services.Add<CollectHeartDataController>();
    services.Add<ItemCollectHeartDataController>();
    services.Add<SuperChefDataController>();
    services.Add<ItemSuperChefDataController>();
    services.Add<ListNameController>();
}

}  // namespace core
