#pragma once

#include "engine/tween.h"

namespace platform {

/// An offline substitute for an outside service. Like the real one, it never answers inside the call that asked.
class StandIn : public engine::Entity {
protected:
    static constexpr float ANSWER_DELAY = 0.04f;

    /// On real time, since outside services know nothing of the game's pause.
    void Later(engine::Action answer, float seconds = ANSWER_DELAY) const {
        engine::Tweener(*this).After(seconds, std::move(answer)).RealTime();
    }
};

}  // namespace platform
