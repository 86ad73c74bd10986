#pragma once

#include <functional>
#include <list>
#include <unordered_map>

#include "platform/desktop/render/frame_memory.h"
#include "platform/desktop/render/raster.h"

namespace platform::render {

/// How a frame trades sharpness for time.
enum class Quality {
    Live,   ///< one of a series: what is changing size borrows a near raster, and sharpens once it settles
    Still,  ///< on its own: everything is exact
};

/// Rasters of shapes at the sizes shown, within a memory budget. The least recently drawn go first.
class RasterCache {
public:
    using Rasterise = std::function<Raster(Extent)>;

    /// Drops what the budget has no room for. Rasters stay valid until the next call.
    void NextFrame(Quality quality, std::size_t budgetBytes);

    /// A raster for drawing `shape` at `wanted` pixels. `natural` is its size without any scaling, which is where
    /// most animations come to rest.
    const Raster& Get(Key shape, Vec2 wanted, Vec2 natural, const Rasterise& rasterise);
    const Raster& GetExact(Key shape, Vec2 wanted, const Rasterise& rasterise);

    void Forget(Key shape);

private:
    struct Entry {
        Key shape;
        Raster raster;
        long lastFrame;
    };
    using Position = std::list<Entry>::iterator;

    /// The end of `entries` when the shape has no raster.
    Position Nearest(Key shape, Extent size);
    const Raster& Use(Position entry);
    void Erase(Position entry);

    std::list<Entry> entries;  ///< the most recently drawn first
    std::unordered_multimap<Key, Position> byShape;
    FrameMemory sizes;
    Quality quality = Quality::Live;
    std::size_t bytes = 0;
    long frame = 0;
    int pixelsMade = 0;  ///< in this frame
};

}  // namespace platform::render
