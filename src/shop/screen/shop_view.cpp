/*
 * Builds the shop's fixed frame and hands out empty cells for the cards of its three tabs. Booster
 * cells get their final place at once, while package and ruby cells are placed by the two
 * arranging functions, which must run again whenever a card is added, shown or hidden.
 */
#include "shop/screen/shop_view.h"

#include "engine/scroll_view.h"

namespace shop {

using namespace engine;
using ui::Tone;

namespace {

constexpr Vec2 STALL{1380, 940};
constexpr Vec2 PAGE{1296, 690}, PAGE_AT{0, -126};
constexpr Vec2 GAP{16, 14};
// Three package cells take 1176 of the page's 1296. Three booster cells with their two gaps take 3
// * 416 + 2 * 16 = 1280.
constexpr Vec2 PACKAGE_CELL{392, 670}, BOOSTER_CELL{416, 216};
// Both widths fill the page: three wide cells take 1232 with their gaps, four narrow ones 1272.
constexpr Vec2 RUBY_CELL{400, 332}, NARROW_RUBY_CELL{306, 332};

}  // namespace

ShopView BuildShopView(Object& root) {
    ui::Dim(root);
    Object& body = ui::PanelBody(root);
    ui::Card(body, {0, -44}, STALL, ui::Solid(Tone::Wood, 48));
    // Larger than the page by 24, which leaves a rim of 12 on each side.
    ui::Card(body, PAGE_AT, PAGE + Vec2{24, 24}, {Color::Hex(0x8a5632), Color::Hex(0xa9703f), 34, ui::INK, 4});
    ui::Picture(body, "shop/awning", {0, 425});
    Object& sign = ui::Picture(body, "shop/sign", {0, 455}).GetObject();
    ui::Label(sign, "shop_title"_tr, {0, -2}, {340, 96}, ui::Heading(72)).style.wraps = false;

    ShopView view{.close = ui::CloseButton(body, {650, 470}),
                  .ruby = ui::Counter(body, "icons/ruby", {}, {535, 288}, {240, 68}),
                  .packagePanel = ui::List(body, "shop_packages", Axis::Horizontal, PAGE_AT, PAGE),
                  .itemPanel = body.AddChild("shop_boosters", PAGE_AT, PAGE),
                  .rubyPanelContainer = body.AddChild("shop_rubies", PAGE_AT, PAGE)};
    Object& tabs = body.AddChild("Tabs", {-140, 288}).Add<ToggleGroup>().GetObject();
    const char* names[] = {"shop_tab_packages", "shop_tab_boosters", "shop_tab_rubies"};
    for (int i = 0; i < 3; ++i) {
        view.tabs[i] =
            ui::Choice(tabs, names[i], Caption::Key(names[i]), {ui::RowX(i, 3, 344), 0}, {332, 84}, Tone::Teal);
    }
    return view;
}

Object& AddPackageCell(const ShopView& view, std::string name) {
    return view.packagePanel->Content().AddChild(std::move(name), {}, PACKAGE_CELL);
}

Object& AddBoosterCell(const ShopView& view, std::string name, int index, int count) {
    return view.itemPanel->AddChild(std::move(name), ui::GridPlace(index, count, 3, BOOSTER_CELL + GAP), BOOSTER_CELL);
}

Object& AddRubyCell(Object& rubyPanel, std::string name, bool isFullLayout) {
    return rubyPanel.AddChild(std::move(name), {}, isFullLayout ? NARROW_RUBY_CELL : RUBY_CELL);
}

void ArrangePackages(const ShopView& view) {
    ui::ArrangeList(*view.packagePanel, 12, 4);  // so that a fourth card peeps in, to show that the row goes on
}

void ArrangeRubyCells(Object& rubyPanel) {
    std::vector<Object*> cells;
    std::ranges::copy_if(rubyPanel.Children(), std::back_inserter(cells), &Object::IsActiveSelf);
    const int count = int(cells.size());
    // Two rows at most, the upper one taking the odd cell: with five cells showing, (5 + 1) / 2
    // gives three columns, so three cells and then two.
    for (int i = 0; i < count; ++i) cells[i]->At(ui::GridPlace(i, count, (count + 1) / 2, cells[i]->size + GAP));
}

}  // namespace shop
