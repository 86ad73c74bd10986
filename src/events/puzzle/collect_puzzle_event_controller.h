#pragma once

#include "events/common/box_event_controller.h"

namespace events {

/// The puzzle event: every won level adds one of sixteen pieces, and every fourth piece fills a reward box.
class CollectPuzzleEventController : public BoxEventController, public engine::Single<CollectPuzzleEventController> {
public:
    static constexpr int BOXES = 4;

    CollectPuzzleEventController();

    void StartEvent() override;
    /// True only the first time in a run that it is asked about a piece, so that each is unveiled once.
    bool TakeReveal(int piece);

private:
    void OnStart() override;

    const core::CollectPuzzleDataController& Store() const override;
    EventPanel& CreatePanel(Object& root) override;
    void OnIntroduce() override;
    void OnJoin() override;
    void Withdraw() override { ResetEvent(); }
};

}  // namespace events
