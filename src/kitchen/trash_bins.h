#pragma once

#include "engine/rig.h"
#include "level/kitchen_parts.h"

namespace kitchen {

/// Records every thrown dish with the level, and raises the alarm on a level that forbids throwing.
class TrashBin : public engine::Component, public level::Bin {
public:
    void TossTrash(int foodId) final;

protected:
    void OnStart() override;
    virtual void OpenLid() = 0;

private:
    static constexpr double SECONDS_BETWEEN_ALARMS = 0.25;

    double tossTimeStamp = 0;
};

/// The bin of every kitchen.
class TrashBinController : public TrashBin {
public:
    explicit TrashBinController(engine::Ref<engine::Rig> skeletonAnimation)
        : skeletonAnimation(std::move(skeletonAnimation)) {}

private:
    void OpenLid() override { skeletonAnimation->Play("on", false); }

    engine::Ref<engine::Rig> skeletonAnimation;
};

/// The bin for pies, which swaps between an open and a closed picture.
class TrashBinApplePie : public TrashBin {
public:
    TrashBinApplePie(engine::Ref<engine::Object> open, engine::Ref<engine::Object> close)
        : Open(std::move(open)), Close(std::move(close)) {}

    bool IsApplePieBin() const override { return true; }

private:
    static constexpr double OPEN_SECONDS = 0.3;

    void OnStart() override;
    void OpenLid() override { Start(HoldLidOpen()); }
    engine::Sequence HoldLidOpen();
    void ShowOpen(bool isOpen);

    engine::Ref<engine::Object> Open, Close;
};

}  // namespace kitchen
