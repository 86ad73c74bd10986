#pragma once

#include "passes/pass.h"
#include "passes/track/track_view.h"

namespace passes {

class ItemEventPassController;

/// Plays the climb since the track was last open: the bar fills once for each level gained, then up to the tickets of
/// the current one. It is for a track that is not complete.
class TrackProgress : public engine::Component {
public:
    using Rows = std::vector<engine::Ref<ItemEventPassController>>;

    TrackProgress(Pass pass, TrackView view, Rows rows) : pass(pass), view(view), rows(std::move(rows)) {}

private:
    void OnCreate() override { Start(SetFill()); }

    engine::Sequence SetFill();
    void BeginClimb(int level);
    void FillLevel(int level);
    void FillCurrentLevel(Standing standing);
    void MoveLockTo(int level);
    engine::Tween FillPrgImg(float amount);
    /// Counts "0/outOf" up to "count/outOf".
    void FillTextToNOW(int count, int outOf, float seconds);

    Pass pass;
    TrackView view;
    Rows rows;
};

}  // namespace passes
