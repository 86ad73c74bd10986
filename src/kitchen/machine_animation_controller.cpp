/*
 * Carries out a station's skin and clip requests, either on a single rig or through an animator
 * with several rigs; both record the clip last asked for.
 */
#include "kitchen/machine_animation_controller.h"

namespace kitchen {

void MachineAnimationController::SetMachineSkin(const std::string& skinName) {
    skeletonAnimation->SetSkin(skinName);
}

void MachineAnimationController::PlayAnimation(std::string_view anim, bool isLoop, float timeScale) {
    currentAnim = anim;
    skeletonAnimation->Play(anim, isLoop, 0, timeScale);
}

void MachineAnimationController::Pause() {
    // Only the speed changes, so currentAnim still names the paused clip.
    skeletonAnimation->speed = 0;
}

void MachineAnimationController::Resume() {
    skeletonAnimation->speed = 1;
}

bool MachineAnimationController::HasAnimation(std::string_view anim) const {
    return skeletonAnimation->HasClip(anim);
}

// The base class's rig is null here, so any base method that uses it needs an override.
void AnimatorDrivenAnimationController::SetMachineSkin(const std::string& skinName) {
    for (const auto& skeleton : animatorSkeletons) skeleton->SetSkin(skinName);
}

void AnimatorDrivenAnimationController::PlayAnimation(std::string_view anim, bool, float) {
    currentAnim = anim;
    animator->Play(anim);
}

}  // namespace kitchen
