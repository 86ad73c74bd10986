#pragma once

#include <map>
#include <set>

#include "platform/desktop/render/raster_cache.h"
#include "platform/desktop/render/svg_pictures.h"
#include "platform/desktop/render/target.h"
#include "platform/desktop/render/text_raster.h"

namespace platform::render {

/// Turns a draw list into sprites and boxes on a target, the canvas centred between black bars. What stands still is
/// put on whole pixels, to be sharp; what moves is filtered, to glide.
class Renderer {
public:
    explicit Renderer(const engine::Assets& assets) : pictures(assets) {}

    void Render(const engine::DrawList& frame, Target& target, Quality quality);

private:
    /// Where and how one command is drawn.
    struct Placement {
        Target& target;
        Affine toScreen;  ///< from the shape's own units
        float pixelsPerUnit;
        PixelRect clip;
        float alpha;
        bool greyed;
        bool atRest;

        Vec2 Scale() const;
        bool IsUpright() const;
        bool Shows(Rect area) const;
        Pixel Shade(engine::Color color) const;
    };

    /// Something that is drawn by way of a raster.
    struct Layer {
        Key key;
        Rect area;          ///< what the raster spans, in the shape's own units
        Rect shown = area;  ///< the part of that to draw
        engine::Fill fill;
        engine::Color tint;
    };

    struct CachedLayout {
        TextLayout layout;
        long lastFrame;
    };

    void Draw(const engine::PictureShape& picture, const Placement& place);
    void Draw(const engine::BoxShape& box, const Placement& place);
    void Draw(const engine::TextShape& text, const Placement& place);
    void DrawLayer(const Layer& layer, const Placement& place, const RasterCache::Rasterise& rasterise);
    void DrawWavy(const engine::TextShape& text, const TextLayout& layout, const TextPaint& paint,
                  const Placement& place);
    void DrawGlyphs(Key key, std::span<const PlacedGlyph> glyphs, Rect ink, const TextPaint& paint,
                    const Placement& place);

    Raster RasterisePicture(const engine::PictureShape& picture, Extent size) const;
    Raster RasteriseSliced(const engine::PictureShape& picture, Key source, Vec2 ownSize, Extent size);
    Key KeyOfBitmap(const std::shared_ptr<const engine::Bitmap>& bitmap);
    const TextLayout& LayoutOf(Key key, const engine::TextShape& text);
    void ForgetStale();

    SvgPictures pictures;
    Fonts fonts;
    RasterCache rasters;
    FrameMemory places;
    std::unordered_map<Key, CachedLayout> layouts;
    std::set<std::string> overflowing;
    std::map<std::weak_ptr<const engine::Bitmap>, Key, std::owner_less<>> bitmapKeys;
    long bitmapsSeen = 0;
    long frameNumber = 0;
};

}  // namespace platform::render
