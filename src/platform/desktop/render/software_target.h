#pragma once

#include "platform/desktop/render/target.h"

namespace platform::render {

/// Composites into a raster, with bilinear filtering and smooth edges.
class SoftwareTarget : public Target {
public:
    explicit SoftwareTarget(Raster& screen) : screen(screen) {}

    Extent Size() const override { return screen.Size(); }
    void Clear() override { screen.Clear(OPAQUE_BLACK); }
    void Draw(const Sprite& sprite) override;
    void Draw(const RoundedBox& box) override;

private:
    void DrawAligned(const Sprite& sprite);
    void DrawFiltered(const Sprite& sprite);

    Raster& screen;
    std::vector<Pixel> samples;
};

}  // namespace platform::render
