#pragma once

#include "engine/controls.h"

namespace ui {
class ProgressBar;
}

namespace services {

struct ConsentView {
    engine::Ref<engine::Button> agree, decline, privacy;
};

ConsentView BuildConsentView(engine::Object& root, engine::Caption title, engine::Caption message);

struct TestAdView {
    engine::Ref<engine::Button> close;
    engine::Ref<engine::Button> finish;  ///< hidden at first
    engine::Ref<ui::ProgressBar> progress;
    engine::Ref<engine::Text> hint;
};

TestAdView BuildTestAdView(engine::Object& root);

/// Frames a promoted game's icon, and returns the place for its picture.
engine::Object& BuildPromotionFrame(engine::Object& parent);

}  // namespace services
