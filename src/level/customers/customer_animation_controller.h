#pragma once

#include <string>

#include "engine/rig.h"

namespace level {

namespace customer_clip {
inline constexpr const char* IDLE = "idle";
inline constexpr const char* IDLE_VARIATION = "idle_nor";
inline constexpr const char* MOVE = "move";
inline constexpr const char* HAPPY = "happy";
inline constexpr const char* HAPPY_OUT = "happy_out";
inline constexpr const char* DISCOMFORT = "discomfort";
inline constexpr const char* FRUSTRATING = "frustrating";
}  // namespace customer_clip

/// A customer's body and voice. While the customer waits it moves between a calm, an uneasy and a cross loop, always
/// at the end of a loop.
class CustomerAnimationController : public engine::Component {
public:
    explicit CustomerAnimationController(int customerId) : customerId(customerId) {}

    /// Every clip loops.
    void PlayAnimation(const std::string& anim);
    void UpdateWaitingAnimation(float percentTimeRemain);
    const std::string& CurrentAnimation() const { return currentAnim; }
    void SetSkeletonState(bool isFlip) { skeleton->flipped = isFlip; }
    void PlayAppearAudioClip() const { Say("appear"); }
    void PlayHappyAudioClip() const { Say("happy"); }

private:
    void OnCreate() override;
    void OnAnimationComplete();
    void Say(std::string_view mood) const;

    int customerId;
    engine::Ref<engine::Rig> skeleton;
    std::string currentAnim;
    bool isCompleted = false;
};

}  // namespace level
