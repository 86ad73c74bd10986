#pragma once

#include "events/common/box_panel_controller.h"
#include "events/puzzle/puzzle_view.h"

namespace events {

class CollectPuzzleEventController;

/// The puzzle's board. It unveils the pieces won since the last visit, and celebrates a completed picture before its
/// box is paid.
class CollectPuzzlePanelController : public BoxPanelController {
public:
    explicit CollectPuzzlePanelController(CollectPuzzleEventController& puzzle);

    void ContinueOpenReward() { Pay(); }
    void CheatCount() override { Event().AddCount(1); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    std::string RubyText(const core::RewardBoxData& box) const override { return std::to_string(box.rubyMin); }
    bool IsOnLastStretch() const override;
    void OnClaimEnds() override;

    /// Returns the pieces that have yet to be unveiled.
    std::vector<int> ShowPieces();
    void ShowPicture(int picture, bool glide);
    void Reveal(int piece);
    engine::Sequence IEReveal(std::vector<int> pieces);
    void Celebrate(int picture);

    engine::Ref<CollectPuzzleEventController> puzzle;
    PuzzleView view;
};

}  // namespace events
