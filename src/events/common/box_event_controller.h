#pragma once

#include "events/common/event_button_controller.h"

namespace events {

/// A collection whose counter fills reward boxes, claimed strictly in order: the puzzle and the orange harvest.
class BoxEventController : public CollectionEventController {
public:
    void StartEvent() override;
    bool IsInUse() const override { return IsPanelOpen() || awaitsTurn; }

    /// The boxes that the panel has room for.
    int BoxCount() const;
    const core::RewardBoxData& Box(int index) const;
    int Claims() const;
    /// The next box, once the counter has reached it.
    std::optional<int> DueBox() const;

    /// Gives way to a full piggy bank or the starter pack, noting for them that an event is waiting.
    bool YieldsToOtherPopup();
    /// Opens the panel when a box is due and nothing else goes first.
    virtual bool CheckClaimRewardPreCountLevel();
    /// Does that again if the other event's panel was in the way the last time.
    bool TakeAwaitedTurn();
    /// Pays the due box through the popup and counts it as claimed in the same breath.
    void PayDueBox();
    /// After a win, lets the home screen go on to its next popup.
    void ContinuePopups() const;

protected:
    BoxEventController(TypeEvent2Day type, const Keys& keys, const EventLook& look, core::HomeSlot slot,
                       const char* claimKey, int capacity)
        : CollectionEventController(type, keys, look, slot), claimKey(claimKey), capacity(capacity) {
        introCountsDown = false;
    }

    const core::RewardBoxEventStore& Store() const override = 0;
    void OnJoin() override;
    void OnUpdate() override;

    /// Whether a box waits, on the button.
    virtual void ShowBoxDue(bool due);
    /// The popup of a box has closed.
    virtual void OnBoxPaid();

private:
    const char* claimKey;
    int capacity;
    bool awaitsTurn = false;
};

}  // namespace events
