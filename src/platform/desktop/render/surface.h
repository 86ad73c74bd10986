#pragma once

#include <SDL_surface.h>

#include "platform/desktop/handle.h"
#include "platform/desktop/render/raster.h"

namespace platform::render {

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// A raster's own pixels as SDL sees them; by default without their alpha. It must not outlive the raster.
inline Surface SurfaceOf(Raster& raster, SDL_PixelFormatEnum format = SDL_PIXELFORMAT_XRGB8888) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(raster.Row(0), raster.Size().width, raster.Size().height,
                                                      SDL_BITSPERPIXEL(format), raster.Stride() * sizeof(Pixel),
                                                      format));
}

}  // namespace platform::render
