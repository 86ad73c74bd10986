#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/geometry.h"

namespace engine {

/// Decoded pixels, for pictures that are not built in: rows from the top, 4 bytes each as R, G, B, A.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Shows only a share of a picture or a box.
struct Fill {
    enum class Kind { None, LeftToRight, RightToLeft, BottomToTop, TopToBottom, Clockwise /* from 12 o'clock */ };
    Kind kind = Kind::None;
    float amount = 1;
};

enum class Fit {
    Contain,  ///< as large as fits, keeping its shape
    Cover,    ///< as small as covers, keeping its shape
    Stretch,
    Sliced,  ///< corners of `border` units keep their size and the rest stretches
};

struct PictureShape {
    std::string name;                      ///< "icons/coin" is art/icons/coin.svg, one SVG unit to a canvas unit
    std::shared_ptr<const Bitmap> bitmap;  ///< used instead of `name` when set
    Vec2 size;                             ///< zero: the picture's own size
    Fit fit = Fit::Contain;
    float border = 0;
    Color tint;
    Fill fill;
};

/// A rounded rectangle with a top-to-bottom gradient and an outline that lies inside its size.
struct BoxStyle {
    Color top;
    Color bottom = top;
    float radius = 0;
    Color outline = CLEAR;
    float outlineWidth = 0;
};

struct BoxShape {
    BoxStyle style;
    Vec2 size;
    Fill fill;
};

enum class Align { Left, Centre, Right };

struct TextStyle {
    float size = 40;  ///< the em, in canvas units
    Color color;
    Color outline = CLEAR;
    float outlineWidth = 0;
    Align align = Align::Centre;
    bool wraps = true;
    /// Text that does not fit its box shrinks, down to this share of `size`; below that it is a fault.
    float minScale = 0.5f;
};

/// Text centred vertically in its box. It may hold <color=#rrggbb> (or a plain colour's name), <size=N> and <s>
/// (struck through) with their closing tags; <b>, <i> and unmatched closing tags are swallowed.
struct TextShape {
    std::string text;
    TextStyle style;
    Vec2 box;                         ///< zero: no limit, and the alignment is about the origin
    std::vector<float> glyphOffsets;  ///< lifts the n-th character, for wavy text
};

/// One shape, centred on the origin of its transform.
struct DrawCommand {
    std::variant<PictureShape, BoxShape, TextShape> shape;
    Affine transform;  ///< to canvas units: origin at the centre of the screen, y up
    Rect clip;         ///< in canvas units
    float alpha = 1;
    bool greyed = false;
    int layer = 0;
    float z = 0;
};

/// A frame, back to front. It is all that a renderer knows of the engine.
struct DrawList {
    Vec2 canvasSize;
    std::vector<DrawCommand> commands;
};

/// What a component draws with; it carries the object's place, alpha, clip and order.
class Painter {
public:
    Painter(DrawList& list, const DrawCommand& state) : list(list), state(state) {}

    void Draw(decltype(DrawCommand::shape) shape, const Affine& local = {}, float alpha = 1);

private:
    DrawList& list;
    const DrawCommand& state;
};

}  // namespace engine
