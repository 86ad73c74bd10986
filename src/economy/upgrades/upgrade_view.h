#pragma once

#include <array>

#include "engine/controls.h"

namespace economy {

/// One cell of an upgrade grid.
struct UpgradeButtonView {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Object> mysteryBox, padlock, pipRow, focusFrame, recommendTag;
    std::array<engine::Ref<engine::Object>, 3> levels;
};

UpgradeButtonView BuildUpgradeButtonView(engine::Object& cell, std::string name);

/// A value as it is, and as the upgrade would make it.
struct ValueRow {
    engine::Ref<engine::Object> root, next;
    engine::Ref<engine::Text> currentText, nextText;
};

struct UpgradeTabView {
    engine::Ref<engine::Object> grid, detailPanel, costPanel, maxedTag;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Text> name, price;
    engine::Ref<engine::Button> upgradeBtn;

    /// An empty object for cell `index` of `count`.
    engine::Object& AddCell(int index, int count) const;
    /// Row 0 is the upper one.
    ValueRow AddRow(int index, std::string icon, engine::Caption caption) const;
};

UpgradeTabView BuildUpgradeTabView(engine::Object& root);

struct RubyTopUpView {
    engine::Ref<engine::Button> payBtn, close;
};

RubyTopUpView BuildRubyTopUpView(engine::Object& root, int gold, int price, int rubies);

struct UpgradeHelperView {
    engine::Ref<engine::Button> upgradeBtn, continueBtn;
};

UpgradeHelperView BuildUpgradeHelperView(engine::Object& root);

/// A burst of sparkles over `target` that removes itself.
void BurstOver(engine::Object& target);

}  // namespace economy
