/*
 * Drives buttons, panels, lists and other controls with simulated touches, wheel, typing and the
 * back key, and checks what reaches them. The tests share a canvas and the list `heard`, to which
 * handlers append a name when they fire. Comparing that list in order also proves that nothing
 * else fired.
 */
#include "engine/scroll_view.h"
#include "support/fixtures.h"
#include "ui/kit.h"
#include "ui/pointing.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class Taps : public support::EngineTest {
protected:
    void Watch(Button& button) {
        button.onClick.Connect(canvas, [this, name = button.GetObject().name] { heard.push_back(name); });
    }

    Object& canvas = ui::MakeCanvas("Canvas", layer::HUD);
    std::vector<std::string> heard;
};

TEST_F(Taps, APanelShieldsTheWorldAndTakesNoInputWhileClosing) {
    Object& oven = CreateObject("oven").At(-600, 0).Sized({200, 200});
    oven.Add<Selectable>().onSelect.Connect(oven, [this] { heard.push_back("oven"); });
    auto& panel = ui::AddPanel<ui::Panel>(canvas, "Panel");
    Watch(*ui::Window(panel.GetObject(), "Title", {800, 600}).close);
    panel.Appear();
    driver.Wait(0.5);
    driver.TapAt({-600, 0});
    // Kept as a position, so that the same spot can be tapped again while the panel is closing.
    const Vec2 close = driver.Reach("Panel/close").value();
    driver.TapAt(close);
    panel.Disappear(0.3f, ui::Fate::Hide);
    // Neither this tap nor the next is heard: a closing panel ignores its own button, yet still
    // keeps taps from the oven.
    driver.TapAt(close);
    driver.TapAt({-600, 0});
    EXPECT_THAT(heard, ElementsAre("close"));

    panel.Appear();  // calls the hiding off
    driver.Wait(1);
    EXPECT_TRUE(driver.Reach("close"));
    panel.Disappear();
    driver.Tap("oven");
    EXPECT_THAT(heard, ElementsAre("close", "oven"));
}

// Each step overturns the winner before it by a stronger rule: the later sibling wins a tie, a z
// of -1 beats that order, and the PANELS layer beats the z. Scaled to 0, `second` can no longer be
// hit, and `first` is back.
TEST_F(Taps, TheNearestTargetWinsByLayerThenDepthThenOrder) {
    Object& first = ui::BareButton(canvas, "first", {}, {100, 100}).GetObject();
    Object& second = ui::BareButton(canvas, "second", {}, {100, 100}).GetObject();
    EXPECT_THAT(driver.TappableNames(), ElementsAre("second"));
    first.z = -1;
    EXPECT_THAT(driver.TappableNames(), ElementsAre("first"));
    second.layer = layer::PANELS;
    EXPECT_THAT(driver.TappableNames(), ElementsAre("second"));
    second.Scaled(0);
    EXPECT_THAT(driver.TappableNames(), ElementsAre("first"));
}

TEST_F(Taps, AClickNeedsItsReleaseOnTheSameUncoveredButton) {
    Watch(ui::BareButton(canvas, "left", {-300, 0}, {200, 200}));
    Watch(ui::BareButton(canvas, "right", {300, 0}, {200, 200}));
    driver.Drag({-300, 0}, {300, 0});
    EXPECT_THAT(heard, IsEmpty());

    // The button spans x from -400 to -200, so this press is 5 units inside its edge. The release
    // at the same point must still click.
    GetInput().Press({-395, 0}, 1);  // on the rim, which shrinks away from under the finger
    GetInput().Press({300, 0}, 2);
    GetInput().Release({-395, 0}, 1);
    driver.Step();
    // Comes between the press and the release of finger 2, so `right` is covered when its release
    // arrives. The release of finger 1 was handled in the step before.
    ui::Dim(canvas);
    GetInput().Release({300, 0}, 2);
    driver.Step();
    EXPECT_THAT(heard, ElementsAre("left"));
}

TEST_F(Taps, AListScrollsInsteadOfClickingAndSpringsBack) {
    ScrollView& list = ui::List(canvas, "list", Axis::Vertical, {}, {400, 500});
    for (int i = 0; i < 20; ++i) Watch(ui::BareButton(list.Content(), fmt::format("row_{}", i), {}, {380, 100}));
    ui::ArrangeList(list, 10);
    // Six rows of 100 come before row_6, which puts it beyond the 500 that the list shows.
    EXPECT_FALSE(driver.Reach("row_6")) << "clipped rows take no taps";

    // Pulls the list past its start, from where it must be back at 0 within a second.
    driver.Drag({0, 100}, {0, -200});
    driver.Wait(1);
    EXPECT_EQ(list.Offset(), 0);
    GetInput().Wheel({}, -1);
    driver.Wait(2);
    EXPECT_NEAR(list.Offset(), 200, 30);
    driver.ScrollTo("row_19");
    driver.Tap("row_19");
    // Holds for the earlier drag as well: it began on the rows but clicked none.
    EXPECT_THAT(heard, ElementsAre("row_19"));
}

TEST_F(Taps, ACarouselSnapsAndWraps) {
    Object& strip = canvas.AddChild("strip", {}, {1400, 500});
    auto& carousel = strip.Add<Carousel>(600);
    carousel.loop = true;
    for (int i = 0; i < 4; ++i) strip.AddChild("page");
    // Dragging right from page 0 leads to the page before it, which wraps to 3. Page 0 then stands
    // one spacing of 600 to the right of the selected page.
    driver.Drag({0, 0}, {200, 0});
    driver.WaitUntil([&] { return carousel.IsSettled(); }, "the carousel");
    EXPECT_EQ(carousel.Selected(), 3);
    EXPECT_EQ(strip.Child(0)->position.x, 600);
}

TEST_F(Taps, ControlsHoldTheirValues) {
    canvas.Add<ToggleGroup>();
    Toggle& tea = ui::Choice(canvas, "tea", "Tea", {-200, 200}, {200, 80});
    Toggle& coffee = ui::Choice(canvas, "coffee", "Coffee", {200, 200}, {200, 80});
    std::vector<bool> coffeeChoices;
    coffee.onValueChanged.Connect(canvas, [&coffeeChoices](bool on) { coffeeChoices.push_back(on); });
    // The first tap on tea tells coffee nothing, its two taps each report true, and the last tap
    // on tea reports false.
    for (const char* name : {"tea", "coffee", "coffee", "tea"}) driver.Tap(name);
    EXPECT_TRUE(tea.IsOn() && !coffee.IsOn());
    EXPECT_THAT(coffeeChoices, ElementsAre(true, true, false)) << "a second tap chooses it again";

    const Slider& slider = ui::MakeSlider(canvas, "slider", {}, 400);
    // The slider runs from -200 to 200, so a finger ending at 100 gives 300 / 400 = 0.75, wherever
    // the drag began.
    driver.Drag({-150, 0}, {100, 0});
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);

    const TextInput& field = ui::TextField(canvas, "field", "Code", {0, -200}, {400, 80});
    // In UTF-8 the é takes two bytes, so a backspace that removed just one would leave a broken
    // character before the E. The tab adds nothing to the value.
    driver.Type("café\b\tE");
    EXPECT_EQ(field.Value(), "cafE");

    ui::ProgressBar& bar = ui::Bar(canvas, {0, -350}, {400, 40});
    bar.Show(7, 5);
    EXPECT_FLOAT_EQ(bar.Fill(), 1) << "a count past its goal fills the bar and no more";
}

TEST_F(Taps, TheBackKeyGoesToTheHighestRunningHandlerOnly) {
    auto& ad = CreateObject("ad").Add<Blocker>();
    GetInput().HandleBack(ad, [this] { heard.push_back("ad"); }, layer::SYSTEM);
    GetInput().HandleBack(*canvas.Get<Canvas>(), [this] { heard.push_back("screen"); });
    driver.Back();
    // Switching the object off is enough to pass the key on to the canvas; the ad's handler is not
    // removed.
    ad.GetObject().SetActive(false);
    driver.Back();
    EXPECT_THAT(heard, ElementsAre("ad", "screen"));
}

}  // namespace
