#pragma once

#include "engine/object.h"

namespace level {

/// The card that shows a level's goal as it opens. The back key is off for as long as it lives, and its end announces
/// the start of the game.
class GoalsTarget : public engine::Component {
private:
    void OnStart() override;
    void OnDestroy() override;

    engine::Sequence IEClose();

    bool holdsBackKey = false;
};

}  // namespace level
