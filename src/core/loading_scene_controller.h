#pragma once

#include "engine/graphics.h"

namespace engine {
class Scene;
}

namespace core {

/// The "Loading" scene: a backdrop that swallows all input, and a bar.
class LoadingSceneController : public engine::Component {
public:
    static void BuildScene(engine::Scene& scene);

    void UpdateLoadingBar(float fillPercent);
    float Progress() const { return progress; }
    /// Starts the fade, and returns the seconds after which the scene may go.
    float FadeOutScene();

private:
    void OnCreate() override;

    engine::Ref<engine::Object> loadingForground;
    float progress = 0;
};

}  // namespace core
