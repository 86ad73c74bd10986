/*
 * Swaps scenes behind the loading scene through a chain of sequences that poll the engine's scene
 * operations. `LoadScene` stores the name in `requested` and starts the outer loop, which runs a
 * swap and then the end of the bar for as long as a name is pending. A request made during a
 * change overwrites `requested`, so of several such requests only the last is carried out.
 */
#include "core/scene_controller.h"

#include "core/collaborators.h"
#include "core/data/data_controller.h"
#include "core/loading_scene_controller.h"
#include "core/scene_names.h"
#include "engine/log.h"

namespace core {
namespace {

constexpr float POLL_SECONDS = 0.06f;
/// The bar's first half stands for the unload, and it stops at `FINAL_RUN_START` until the new scene is there.
constexpr float UNLOAD_SHARE = 0.5f;
constexpr float FINAL_RUN_START = 0.82f;
constexpr float FINAL_RUN_STEP = 0.06f;
constexpr int FINAL_RUN_STEPS = 3;

void ShowProgress(float value) {
    if (auto* loading = engine::Find<LoadingSceneController>()) loading->UpdateLoadingBar(value);
}

}  // namespace

void SceneController::LoadScene(std::string sceneName, bool saveData) {
    if (saveData) Data().SaveData(false);
    if (!engine::GetScenes().Exists(sceneName)) return engine::log::Error("There is no scene \"{}\"", sceneName);
    requested = std::move(sceneName);
    // During a change the stored name is enough, since the running loop picks it up. A second loop
    // would swap scenes at the same time.
    if (!IsLoading()) change = Start(IELoadScenes());
}

engine::Sequence SceneController::IELoadScenes() {
    while (requested) {
        engine::Sequence swap = IESwap(*requested);
        co_await swap;
        engine::Sequence finish = IEFinish();
        co_await finish;
    }
}

engine::Sequence SceneController::IESwap(std::string sceneName) {
    engine::log::Info("Loading scene: {}", sceneName);
    engine::Scenes& scenes = engine::GetScenes();
    const std::string previous = scenes.Active().Name();
    auto operation = scenes.LoadAdditive(scene::LOADING);
    while (!operation->isDone) co_await engine::RealSeconds(POLL_SECONDS);

    // When the previous scene is already gone, `operation` is still the finished load of the
    // loading scene, and the loop below ends at once.
    if (scenes.IsLoaded(previous)) operation = scenes.Unload(previous);
    while (!operation->isDone) {
        ShowProgress(operation->progress * UNLOAD_SHARE);
        co_await engine::RealSeconds(POLL_SECONDS);
    }

    // Until now, asking for the same scene again was only a second tap.
    if (requested == sceneName) requested.reset();
    operation = scenes.LoadAdditive(sceneName);
    while (!operation->isDone) {
        // Half of the load puts the bar at 0.75; from 0.64 of it onwards the bar waits at 0.82.
        ShowProgress(std::min(engine::Lerp(UNLOAD_SHARE, 1, operation->progress), FINAL_RUN_START));
        co_await engine::NextFrame();
    }
    scenes.SetActive(sceneName);
    co_await engine::NextFrame();
}

engine::Sequence SceneController::IEFinish() {
    for (int step = 0; step < FINAL_RUN_STEPS; ++step) {
        // The bar passes 0.82, 0.88 and 0.94 before it is set to 1.
        ShowProgress(FINAL_RUN_START + step * FINAL_RUN_STEP);
        co_await engine::RealSeconds(POLL_SECONDS);
    }
    ShowProgress(1);
    // The fade's length is waited out before the unload, which would otherwise cut it short.
    if (auto* loading = engine::Find<LoadingSceneController>()) co_await engine::RealSeconds(loading->FadeOutScene());

    const auto operation = engine::GetScenes().Unload(scene::LOADING);
    while (!operation->isDone) co_await engine::NextFrame();
}

bool IsLevelUnderWay() {
    return SceneController::Instance().IsLoading() || engine::Find<PlayedLevel>();
}

}  // namespace core
