#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/assets.h"
#include "platform/desktop/render/raster.h"

namespace platform::render {

/// The built-in pictures, by name.
class SvgPictures {
public:
    explicit SvgPictures(const engine::Assets& assets) : assets(assets) {}

    bool Exists(const std::string& name) const;
    /// In canvas units. None for a picture that is missing or has no size, which is logged once.
    std::optional<Vec2> SizeOf(const std::string& name);
    /// The whole picture, stretched to exactly that size.
    Raster Rasterise(const std::string& name, Extent size) const;

private:
    const engine::Assets& assets;
    std::unordered_map<std::string, std::optional<Vec2>> sizes;
};

}  // namespace platform::render
