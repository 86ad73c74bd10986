#pragma once

#include "events/common/event_button_controller.h"

namespace events {

/// The heart collection: the hearts of won heart levels climb a track of rewards. An energy cap that the track raised
/// lasts until the event ends.
class CollectHeartController : public CollectionEventController, public engine::Single<CollectHeartController> {
public:
    CollectHeartController();

    void StartEvent() override;

private:
    void OnCreate() override;
    void OnStart() override { CheckDoneEvent(); }
    void OnUpdate() override;

    const core::CollectHeartDataController& Store() const override;
    EventPanel& CreatePanel(Object& root) override;
    void OnIntroduce() override;
    void OnButtonShown() override;

    engine::Ref<ui::ProgressBar> prgImg;
};

}  // namespace events
