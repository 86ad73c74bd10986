#pragma once

#include <array>

#include "ui/kit.h"

namespace shop {

struct ShopView {
    engine::Ref<engine::Button> close;
    std::array<engine::Ref<engine::Toggle>, 3> tabs;
    engine::Ref<engine::Text> ruby;
    engine::Ref<engine::ScrollView> packagePanel;
    engine::Ref<engine::Object> itemPanel, rubyPanelContainer;
};

ShopView BuildShopView(engine::Object& root);

// Empty cells for the cards of each tab.

engine::Object& AddPackageCell(const ShopView& view, std::string name);
engine::Object& AddBoosterCell(const ShopView& view, std::string name, int index, int count);
engine::Object& AddRubyCell(engine::Object& rubyPanel, std::string name, bool isFullLayout);

/// Both close the gaps that hidden cards leave.
void ArrangePackages(const ShopView& view);
void ArrangeRubyCells(engine::Object& rubyPanel);

}  // namespace shop
