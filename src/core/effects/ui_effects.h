#pragma once

#include <string>

#include "engine/object.h"

namespace engine {
class Rig;
}

/// Small components that run by themselves on the object they are added to.
namespace core {

/// Makes the letters of its object's text ride a wave.
class TextMeshProAnimator : public engine::Component {
public:
    float waveIntensity = 5;
    float waveSpeed = 2;

private:
    void OnUpdate() override;
};

/// Bounces its object twice every two seconds. It poses the object, so the layout keeps its place.
class SpineTextWave : public engine::Component {
private:
    void OnUpdate() override;

    float timer = 0;
};

/// Scales its object's canvas by the screen's shape: by width at 4:3, by height at 19:9.
class CanvasDynamicAdjust : public engine::Component {
private:
    void OnStart() override;
    /// A window can change its shape at any time.
    void OnUpdate() override { OnStart(); }
};

class TargetFPS : public engine::Component {
private:
    void OnCreate() override;
};

/// Turns its object steadily.
class Rotate : public engine::Component {
public:
    explicit Rotate(bool ignoreTimeScale = true) : ignoreTimeScale(ignoreTimeScale) {}

private:
    void OnUpdate() override;

    bool ignoreTimeScale;
};

/// The plane of the level map: while it is scrolled into view, its object's rig cycles "idle", "on" and "off".
class AirPlaneAnimationController : public engine::Component {
public:
    bool isPlanesRuning = true;
    float originTimeScale = 1;

    void OnScrollValueChange(engine::Vec2 value);
    void PlayAnimation(const std::string& anim, bool isLoop);
    void Pause();
    void Resume();

private:
    void OnUpdate() override;
    engine::Rig& Skeleton() const;

    std::size_t phase = 0;
    double timeStamp = 0;
    bool isVisible = false;
};

/// The sparkle that greets an upgraded machine or ingredient. It removes itself.
engine::Object& SpawnUpgradeEffect(engine::Object& parent, engine::Vec2 at = {});

}  // namespace core
