#pragma once

#include "economy/piggy_bank/piggy_bank_view.h"
#include "ui/panel.h"

namespace economy {

/// Announces a full piggy: the pig jumps in, swallows its rubies and hops to its button.
class FullPiggyBankPanelController : public ui::Panel {
public:
    /// `callback` runs when the pig has arrived at `piggyIcon`.
    void Init(engine::Object& piggyIcon, engine::Action callback);

private:
    engine::Sequence Play(engine::Ref<engine::Object> piggyIcon, engine::Action callback);
    engine::Sequence FillBar();

    PiggyStage stage;
};

}  // namespace economy
