#pragma once

#include <vector>

#include "core/ui_view.h"

namespace menu {

class LevelSelectorController;

/// One line of a box's preview.
struct GiftDetail {
    std::string amount;
    std::string icon;

    bool operator==(const GiftDetail&) const = default;
};

/// Previews what a key box holds while keys are still missing.
class KeyPanelController : public core::UIView {
public:
    static void Spawn(LevelSelectorController& levelSelector, engine::Object& parent, int totalKeys, int totalLevels);
    /// What the box being filled by a player with that many of the restaurant's keys will pay.
    static std::vector<GiftDetail> GiftsFor(int keys, int chapter);

    /// Closes, and selects the level that owes the next key.
    void OnClickContinue();
    void OnHide() override { Close(); }

private:
    void Init(LevelSelectorController& selector, int totalKeys, int totalLevels);

    engine::Ref<LevelSelectorController> levelSelector;
};

}  // namespace menu
