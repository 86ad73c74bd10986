#pragma once

#include "events/common/event_button_controller.h"
#include "events/hearts/heart_track.h"
#include "events/hearts/item_collect_heart_controller.h"

namespace events {

/// The heart track. It fills the rows reached since the last visit one by one, then pays them all in one popup.
class CollectHeartPanelController : public EventPanel {
public:
    explicit CollectHeartPanelController(CollectionEventController& event) : EventPanel(HEART_LOOK), event(event) {}

    void OnHide() override;
    void BTN_Click_CloseInfoLayer() override;
    void CheatCount() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void MarkReachedRows();
    void ShowRows();
    void ShowNextReward(int row);
    void ShowMeters(float share, const engine::Caption& text);
    void ShowSegment();
    /// Where the track stands to show that row second.
    float OffsetOf(int row) const;
    void SlideTo(int row);

    engine::Sequence IEFill();
    void FillRow(int row);
    engine::Sequence IEFillCurrentRow();
    void CollectItem();

    engine::Ref<CollectionEventController> event;
    HeartView view;
    std::vector<engine::Ref<ItemCollectHeartController>> CollectHeartItems;
    heart_track::Segment segment;
    /// The row being filled when the panel opened; 0 once all are reached.
    int demLevelReward = 0;
};

}  // namespace events
