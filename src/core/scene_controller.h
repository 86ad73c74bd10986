#pragma once

#include <string>

#include "core/service.h"

namespace core {

/// Swaps scenes behind the loading screen. Every wait is in real time, so a frozen level can still leave.
class SceneController : public Service<SceneController, LaterCopy::DestroysItself> {
public:
    /// Returns at once. A request made during a change is carried out after it.
    void LoadScene(std::string sceneName, bool saveData);
    /// From the request until the loading screen is gone.
    bool IsLoading() const { return change.IsRunning(); }

private:
    engine::Sequence IELoadScenes();
    engine::Sequence IESwap(std::string sceneName);
    engine::Sequence IEFinish();

    engine::SequenceHandle change;
    std::optional<std::string> requested;
};

/// Whether a level is being played, or a scene is changing: what would take the player's eyes off the screen, or change
/// the save under it, waits until then.
bool IsLevelUnderWay();

}  // namespace core
