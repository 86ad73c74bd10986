#pragma once

#include "engine/controls.h"
#include "engine/world.h"

namespace economy {

/// The home screen's button for the video reward track. Its dot shows while a video may be watched.
class FreeRubyVideoRewards : public engine::Component, public engine::Single<FreeRubyVideoRewards> {
public:
    void RewardCheck();
    void OnClickShowAdsPanel();

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Object> notification;
};

}  // namespace economy
