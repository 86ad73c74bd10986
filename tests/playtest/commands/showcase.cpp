// A screen of the widget kit in every script that the game is written in, to hold against the look.

#include "playtest/script.h"
#include "ui/kit.h"
#include "ui/pointing.h"

namespace playtest {
namespace {

using namespace engine;
using ui::Tone;

void BuildShowcase(Scene&) {
    Object& canvas = ui::MakeCanvas("Canvas", layer::HUD);
    ui::Backdrop(canvas, "menu/street");
    auto& panel = ui::AddPanel<ui::Panel>(canvas, "Showcase");
    // Widgets below are placed in the window's body, so their coordinates are relative to it and
    // not to the canvas.
    Object& body = ui::Window(panel.GetObject(), "Widget kit", {1340, 900}).body;

    const char* greetings[] = {"Order up!", "Tiếng Việt ngon quá", "Приятного аппетита", "欢迎光临", "いらっしゃいませ", "맛있게 드세요"};
    // Even entries take the body style and odd ones the yellow heading, so Vietnamese, Chinese and
    // Korean (1, 3, 5) test the heading style and the other three the body style. The count 6
    // stands both here and in `GridPlace`; change both along with the array.
    for (int i = 0; i < 6; ++i) {
        const TextStyle style = i % 2 ? ui::Heading(38, ui::YELLOW) : ui::Body(38);
        ui::Label(body, greetings[i], Vec2{0, 290} + ui::GridPlace(i, 6, 3, {410, 60}), {400, 56}, style);
    }
    ui::Figure(body, "chef", "wave", {-480, -30}, 0.8f);
    ui::SpeechBubble(body, "Serve <color=#dc3f3a>3 dishes</color> in a row!", {-130, 140}, {340, 140}, ui::Tail::Left);
    ui::ItemCard(body, "icons/coin", "236", {180, 100});
    // The badge hangs on the card's root, so its offset counts from the card and it moves along
    // with it.
    ui::AlertBadge(ui::ItemCard(body, "icons/ruby", "3", {400, 100}).root, {90, 95});
    ui::Bar(body, {-90, 10}, {320, 48}).Show(7, 10);
    ui::Counter(body, "icons/clock", "04:59", {-90, -70});
    ui::Switch(body, "switch", {170, -70}).SetOn(true);
    ui::Checkbox(body, "check", {320, -70}).SetOn(true);
    ui::FeatureButton(body.AddChild("slot", {510, -120}), "feature", "icons/piggy", "2d 04h").alert.SetActive(true);
    ui::Choice(body, "first_tab", "Levels", {-160, -180}, {220, 84}).SetOn(true);
    ui::Choice(body, "second_tab", "Kitchen", {70, -180}, {220, 84});
    ui::MakeSlider(body, "slider", {310, -180}, 200).SetValue(0.6f);
    ui::PriceButton(body, "double", "icons/video", "Gold x2", {-340, -330}, Tone::Blue);
    ui::IconButton(body, "pause", "icons/pause", {420, -330});
    Button& proceed = ui::TextButton(body, "continue", "Continue", {60, -330});
    // `canvas` and `proceed` are references themselves, so the captures lead to the scene's
    // objects and not to locals that are gone by the time of the click.
    proceed.onClick.Connect(canvas, [&canvas, &proceed] {
        ui::AddSpotlight(canvas).Reveal(proceed.GetObject());
        ui::AddHand(canvas).PointAt(proceed.GetObject());
    });
    panel.Appear();
}

const Command SHOWCASE("showcase", "", "opens a screen of every widget", [](Driver& driver, Arguments&) {
    // The builder has to be registered under the name before `Load` asks for it.
    GetScenes().Register("Showcase", BuildShowcase);
    GetScenes().Load("Showcase");
    // One second is 60 frames of the driver's clock, which gives the load and the panel's
    // appearance time to run before the next command.
    driver.Wait(1);
});

}  // namespace
}  // namespace playtest
