/*
 * Brings the game to a loaded state in an empty scene, and loads its data again when a remote
 * value changes.
 */
#include "support/game_test.h"

#include "core/data/data_controller.h"
#include "platform/local/local_cloud.h"

namespace support {

void GameTest::Enter() {
    constexpr double START_UP_SECONDS = 0.3;  // the remote values are fetched by then
    engine::GetScenes().Register(EMPTY_SCENE, [](engine::Scene&) {});
    engine::GetScenes().Load(EMPTY_SCENE);
    driver.Wait(START_UP_SECONDS);
    playtest::EnsureLoaded();
}

void GameTest::SetRemote(const std::string& key, std::string value) {
    engine::Use<platform::LocalRemoteConfig>().Publish(key, std::move(value));
    // Written before the reload, so that `LoadLocalData` reads back the current progress.
    playtest::WriteSaveNow();
    core::Data().LoadLocalData();
    core::Data().PrepareServices();
}

}  // namespace support
