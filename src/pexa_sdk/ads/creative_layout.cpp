/*
 * Builds the objects of a full-screen ad and returns references to the controls that the view
 * drives. The root carries the canvas, the backdrop and the blocker; the creative, the countdown
 * and the two buttons are its children. The countdown and the install button start inactive, so
 * the view has to switch them on. The icon helper works on an object that already exists.
 */
#include "pexa_sdk/ads/creative_view.h"

namespace Pexa {
namespace {

using engine::Color;
using engine::Object;
using engine::Vec2;

constexpr Color BACKDROP = Color::Hex(0x101014), DISC = Color::Hex(0x34343e), RING = Color::Hex(0xf5b63a);
constexpr Color INSTALL_TOP = Color::Hex(0x6fd143), INSTALL_BOTTOM = Color::Hex(0x3f9e27);
constexpr Vec2 PORTRAIT_SIZE{608, 1080}, ICON_SIZE{150, 150}, INSTALL_SIZE{340, 110};
constexpr Vec2 CORNER{-90, -90}, DISC_SIZE{100, 100};

engine::Box& AddDisc(Object& object, Color colour) {
    // Half the width as radius turns a square object into a circle: a width of 100 gives 50. The
    // object needs its size before this call.
    return object.Add<engine::Box>(engine::BoxStyle{.top = colour, .radius = object.size.x / 2});
}

engine::Button& AddCloseButton(Object& root) {
    Object& button = root.AddChild("creative_close", CORNER, DISC_SIZE).Anchored(engine::anchor::TOP_RIGHT);
    AddDisc(button, DISC);
    // Two bars turned 45 degrees each way cross to form an X.
    for (const float angle : {45.f, -45.f}) {
        Object& stroke = button.AddChild("stroke", {}, {58, 12});
        stroke.rotation = angle;
        stroke.Add<engine::Box>(engine::BoxStyle{.radius = 6});
    }
    return button.Add<engine::Button>();
}

engine::Button& AddInstallButton(Object& root) {
    Object& button =
        root.AddChild("creative_install", {-230, 110}, INSTALL_SIZE).Anchored(engine::anchor::BOTTOM_RIGHT);
    button.Add<engine::Box>(engine::BoxStyle{INSTALL_TOP, INSTALL_BOTTOM, 36, engine::WHITE, 5});
    button.AddChild("label", {}, INSTALL_SIZE * 0.85f)
        .Add<engine::Text>(engine::Tr("ad_install", "Install"), engine::TextStyle{.size = 52});
    button.SetActive(false);
    return button.Add<engine::Button>();
}

}  // namespace

CreativeLayout BuildCreativeLayout(Object& root, CreativeShape shape) {
    root.Add<engine::Canvas>(engine::layer::SYSTEM);
    root.Add<engine::Box>(engine::BoxStyle{BACKDROP});
    root.Add<engine::Blocker>();

    Object& creative = root.AddChild("creative", {}, PORTRAIT_SIZE);
    // A portrait creative keeps its 608 by 1080 size; a landscape one takes the whole of its
    // parent.
    if (shape == CreativeShape::Landscape) creative.FillParent();

    // Same corner, offset and size as the close button, so the two take turns in one place and
    // should not be active together.
    Object& circle = root.AddChild("countdown", CORNER, DISC_SIZE).Anchored(engine::anchor::TOP_RIGHT);
    engine::Box& ring = AddDisc(circle, RING);
    ring.fill.kind = engine::Fill::Kind::Clockwise;
    // The face covers 80 of the ring's 100 units, which leaves a rim 10 wide to show the time
    // left.
    Object& face = circle.AddChild("face", {}, DISC_SIZE * 0.8f);
    AddDisc(face, DISC);
    circle.SetActive(false);

    return {.adsImage = creative.Add<engine::Image>(),
            .adsButton = creative.Add<engine::Button>(),
            .closeBtn = AddCloseButton(root),
            .installBtn = AddInstallButton(root),
            .countDownCircle = ring,
            .countDownText = face.Add<engine::Text>()};
}

engine::Image& BuildCreativeIcon(Object& object, const engine::Entity& owner, engine::Action onTap) {
    // A size of zero means that none was set; a size already given is kept.
    if (object.size == Vec2{}) object.size = ICON_SIZE;
    object.Add<engine::Button>().onClick.Connect(owner, std::move(onTap));
    return object.Add<engine::Image>();
}

}  // namespace Pexa
