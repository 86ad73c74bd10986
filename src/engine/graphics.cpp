/*
 * Turns components into draw commands and keeps each canvas fitted to the screen. A component's
 * OnDraw hands a shape to the Painter, which adds the object's inherited state and appends it to
 * the frame's list.
 */
#include "engine/graphics.h"

#include "engine/world.h"

namespace engine {

void Painter::Draw(decltype(DrawCommand::shape) shape, const Affine& local, float alpha) {
    const Affine transform = state.transform * local;
    // A transform without an inverse has flattened the shape, so there is nothing to show.
    if (alpha <= 0 || state.clip.IsEmpty() || !transform.Inverse()) return;
    list.commands.push_back(
        {std::move(shape), transform, state.clip, Clamp01(state.alpha * alpha), state.greyed, state.layer, state.z});
}

void Image::OnDraw(Painter& painter) const {
    if (picture.empty() && !bitmap) return;
    painter.Draw(PictureShape{picture, bitmap, GetObject().Size(), fit, border, tint, fill}, Affine::Of(offset));
}

void Box::OnDraw(Painter& painter) const {
    const Vec2 size = GetObject().Size();
    if (size.x > 0 && size.y > 0) painter.Draw(BoxShape{style, size, fill});
}

void Text::OnDraw(Painter& painter) const {
    if (!caption.IsEmpty()) painter.Draw(TextShape{Get(), style, GetObject().Size(), glyphOffsets});
}

void Canvas::SetMatch(float value) {
    match = value;
    FitScreen();
}

void Canvas::OnCreate() {
    GetObject().layer = layer;
    FitScreen();
}

void Canvas::OnUpdate() {
    if (Screen().Size() != fittedScreen) FitScreen();
}

void Canvas::FitScreen() {
    constexpr float REFERENCE_WIDTH = 1920;
    fittedScreen = Screen().Size();
    // With match 0, a screen 960 wide gives scale 0.5 and a canvas 1920 wide. Dividing the size by
    // the scale keeps the scaled canvas exactly covering the screen.
    const float scale = std::pow(fittedScreen.x / REFERENCE_WIDTH, 1 - match);
    GetObject().Sized(fittedScreen / scale).Scaled(scale);
}

}  // namespace engine
