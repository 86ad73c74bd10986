#pragma once

#include <string>
#include <vector>

#include "engine/rig.h"

namespace kitchen {

/// Plays a station's clips on a rig. Skins are upgrade levels: "1", "2" and "3".
class MachineAnimationController : public engine::Component {
public:
    explicit MachineAnimationController(engine::Ref<engine::Rig> skeletonAnimation)
        : skeletonAnimation(std::move(skeletonAnimation)) {}

    virtual void SetMachineSkin(const std::string& skinName);
    void SetMachineSkin(int level) { SetMachineSkin(std::to_string(level)); }
    /// Replaces what is playing.
    virtual void PlayAnimation(std::string_view anim, bool isLoop, float timeScale = 1);
    virtual void Pause();
    virtual void Resume();
    virtual bool HasAnimation(std::string_view anim) const;

    const std::string& CurrentAnim() const { return currentAnim; }

protected:
    std::string currentAnim;

private:
    engine::Ref<engine::Rig> skeletonAnimation;
};

/// Poses a station's own objects through animator states instead. Whether a state loops, and how fast it runs, is the
/// state's own property.
class AnimatorDrivenAnimationController : public MachineAnimationController {
public:
    /// `animatorSkeletons` are the rigs that take the skin.
    AnimatorDrivenAnimationController(engine::Ref<engine::Animator> animator,
                                      std::vector<engine::Ref<engine::Rig>> animatorSkeletons)
        : MachineAnimationController(nullptr),
          animator(std::move(animator)),
          animatorSkeletons(std::move(animatorSkeletons)) {}

    using MachineAnimationController::SetMachineSkin;
    void SetMachineSkin(const std::string& skinName) override;
    void PlayAnimation(std::string_view anim, bool isLoop, float timeScale = 1) override;
    void Pause() override { animator->SetEnabled(false); }
    void Resume() override { animator->SetEnabled(true); }
    bool HasAnimation(std::string_view anim) const override { return animator->HasState(anim); }

private:
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::Rig>> animatorSkeletons;
};

}  // namespace kitchen
