#pragma once

#include "engine/draw_list.h"
#include "engine/localization.h"
#include "engine/object.h"

namespace engine {

/// A picture, fitted into its object's rectangle, or at its own size when that is zero. It takes no taps.
class Image : public Component {
public:
    explicit Image(std::string picture = {}, Fit fit = Fit::Contain) : picture(std::move(picture)), fit(fit) {}

    std::string picture;  ///< "icons/coin"; empty draws nothing
    std::shared_ptr<const Bitmap> bitmap;
    Fit fit;
    float border = 0;
    Color tint;
    Fill fill;
    Vec2 offset;

private:
    void OnDraw(Painter& painter) const override;
};

/// A rounded, shaded, outlined rectangle the size of its object. It takes no taps.
class Box : public Component {
public:
    explicit Box(BoxStyle style) : style(style) {}

    BoxStyle style;
    Fill fill;

private:
    void OnDraw(Painter& painter) const override;
};

/// Text that wraps and shrinks to fit its object's rectangle.
class Text : public Component {
public:
    explicit Text(Caption caption = {}, TextStyle style = {}) : style(style), caption(std::move(caption)) {}

    void Set(Caption value) { caption = std::move(value); }
    void Set(int number) { caption = std::to_string(number); }
    /// In the current language.
    std::string Get() const { return caption.Resolve(); }

    TextStyle style;
    std::vector<float> glyphOffsets;

private:
    void OnDraw(Painter& painter) const override;

    Caption caption;
};

/// The root of a screen's interface: it covers the screen, on its own layer, whatever the window's shape.
class Canvas : public Component {
public:
    explicit Canvas(int layer) : layer(layer) {}

    /// How the canvas is scaled: 1 keeps it 1080 high, 0 keeps it 1920 wide, and other values blend the two.
    void SetMatch(float value);
    float Match() const { return match; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void FitScreen();

    int layer;
    float match = 1;
    Vec2 fittedScreen;
};

}  // namespace engine
