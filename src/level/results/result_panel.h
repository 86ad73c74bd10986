#pragma once

#include <string>

#include "core/ui_view.h"

namespace level {

/// What the win and lose panels share: they never close, and are left exactly once, by a change of scene.
class ResultPanel : public core::UIView {
protected:
    bool IsLeaving() const { return isLeaving; }
    /// False when the panel is already being left.
    bool BeginLeaving();
    /// Saves and loads the scene, after an interstitial when `adPlace` names one.
    void LeaveFor(const std::string& scene, const std::string& adPlace = {});
    /// `place`, when the ad policy wants an interstitial after this result; else empty.
    static std::string ResultAdPlace(const char* place);
    /// An event's panels ask no policy: `place`, unless the player is offline or has paid to see no ads.
    static std::string EventAdPlace(const char* place);

private:
    bool isLeaving = false;
};

}  // namespace level
