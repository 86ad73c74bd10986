/*
 * Draws sprites and boxes as triangles through SDL's renderer. A sprite's raster becomes a texture
 * when it is first drawn, and the texture stays with the raster. A box has no texture: it is a
 * mesh whose colours fade between contours, which gives it smooth edges. Colours are premultiplied
 * throughout, and each draw sets its own clip. `Clear` must come before the boxes of a frame, as
 * it sets the blend mode that they use.
 */
#include "platform/desktop/render/gpu_target.h"

#include <numbers>

namespace platform::render {
namespace {

// The source is added whole, and the target is weighed by 1 - the source's alpha.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Vertex Vertex(Vec2 at, Pixel color, Vec2 texel = {}) {
    return {
        {at.x, at.y}, {Uint8(color >> 16), Uint8(color >> 8), Uint8(color), Uint8(color >> 24)}, {texel.x, texel.y}};
}

/// A box as rings of triangles between its contours, from the outside in.
class BoxMesh {
public:
    // A chord strays from its arc in proportion to the radius over the square of the steps, so
    // steps that follow the root keep the error even. A radius of 16 gives 2 + 6 = 8 steps.
    explicit BoxMesh(const RoundedBox& box) : box(box), cornerSteps(2 + int(std::sqrt(box.radius) * 1.5f)) {
        const auto all = [](Pixel color) { return [color](float) { return color; }; };
        // Clear half a pixel outside the edge and coloured half a pixel inside it: the fade
        // between them is the antialiasing.
        AddContour(-0.5f, all(0));
        if (box.outlineWidth > 0) {
            AddContour(0.5f, all(box.outline));
            // An outline 3 wide has contours at -0.5, 0.5, 2.5 and 3.5, so it turns into the
            // filling within one pixel. The lower bound keeps a thin outline's contours in order.
            AddContour(std::max(box.outlineWidth - 0.5f, 0.5f), all(box.outline));
        }
        AddContour(box.outlineWidth + 0.5f, [&](float y) { return box.FillAt(y); });
        // The innermost contour is convex, so a fan from its first vertex fills it.
        const int innermost = int(vertices.size()) - ContourLength();
        for (int i = 2; i < ContourLength(); ++i) Add({innermost, innermost + i - 1, innermost + i});
    }

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

private:
    // The same for each contour, even one shrunk to a point, so that vertex i always faces vertex
    // i of its neighbour.
    int ContourLength() const { return 4 * (cornerSteps + 1); }
    void Add(std::initializer_list<int> triangle) { indices.insert(indices.end(), triangle); }

    template <class ColorAt>
    void AddContour(float inset, ColorAt colorAt) {
        constexpr Vec2 CORNERS[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        const Vec2 half = box.rect.Size() / 2;
        // In a small box the contours stop at the middle instead of crossing over.
        inset = std::min({inset, half.x, half.y});
        // The corner's centre stays put while the inset is below the radius: a radius of 10 at an
        // inset of 3 becomes 7, and their sum is still 10.
        const float radius = box.radius > 0 ? std::max(box.radius - inset, 0.f) : 0;
        const Vec2 reach = half - Vec2{inset + radius, inset + radius};
        const int first = int(vertices.size());
        for (int corner = 0; corner < 4; ++corner) {
            for (int step = 0; step <= cornerSteps; ++step) {
                const float angle = (corner + float(step) / cornerSteps) * std::numbers::pi_v<float> / 2;
                const Vec2 at =
                    box.rect.Centre() + reach * CORNERS[corner] + Vec2{std::cos(angle), std::sin(angle)} * radius;
                vertices.push_back(Vertex(at, colorAt(at.y)));
            }
        }
        if (first == 0) return;
        for (int i = 0, length = ContourLength(); i < length; ++i) {
            // `here - length` is the same point on the contour before, and the remainder joins the
            // last point to the first.
            const int here = first + i, next = first + (i + 1) % length;
            Add({here, next, here - length});
            Add({next, next - length, here - length});
        }
    }

    const RoundedBox& box;
    const int cornerSteps;
};

}  // namespace

bool GpuTarget::Supports(SDL_Renderer& device) {
    return SDL_SetRenderDrawBlendMode(&device, PremultipliedBlend()) == 0;
}

Extent GpuTarget::Size() const {
    Extent size;
    SDL_GetRendererOutputSize(&device, &size.width, &size.height);
    return size;
}

void GpuTarget::Clear() {
    // The clear itself ignores this mode. It is set for the boxes, which have no texture to bring
    // a mode of their own.
    SDL_SetRenderDrawBlendMode(&device, PremultipliedBlend());
    SDL_SetRenderDrawColor(&device, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&device);
}

void GpuTarget::Draw(const Sprite& sprite) {
    SDL_Texture* texture = TextureOf(sprite.raster);
    if (!texture) return;
    const Vec2 margin{Raster::MARGIN, Raster::MARGIN};
    // Texture coordinates are shares of the stored picture with its margins, so the picture's own
    // x = 0 lies one margin in.
    const Vec2 stored = sprite.raster.Size().AsVec2() + margin * 2;
    const auto corner = [&](float x, float y) {
        return Vertex(sprite.toScreen({x, y}), sprite.tint, {(x + margin.x) / stored.x, (y + margin.y) / stored.y});
    };
    const auto [min, max] = sprite.Footprint();
    const SDL_Vertex corners[] = {corner(min.x, min.y), corner(max.x, min.y), corner(max.x, max.y),
                                  corner(min.x, max.y)};
    constexpr int TRIANGLES[] = {0, 1, 2, 0, 2, 3};
    Clip(sprite.clip);
    SDL_RenderGeometry(&device, texture, corners, std::size(corners), TRIANGLES, std::size(TRIANGLES));
}

void GpuTarget::Draw(const RoundedBox& box) {
    const BoxMesh mesh(box);
    Clip(box.clip);
    SDL_RenderGeometry(&device, nullptr, mesh.vertices.data(), int(mesh.vertices.size()), mesh.indices.data(),
                       int(mesh.indices.size()));
}

SDL_Texture* GpuTarget::TextureOf(const Raster& raster) {
    // An upload is not refreshed: pixels changed after the first draw do not show while it is
    // kept.
    if (raster.upload) return static_cast<SDL_Texture*>(raster.upload.get());
    SDL_Texture* texture = SDL_CreateTexture(&device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             raster.Stride(), raster.Size().height + 2 * Raster::MARGIN);
    if (!texture) return nullptr;
    raster.upload = std::shared_ptr<SDL_Texture>(texture, SDL_DestroyTexture);
    SDL_UpdateTexture(texture, nullptr, raster.Storage(), raster.Stride() * sizeof(Pixel));
    SDL_SetTextureBlendMode(texture, PremultipliedBlend());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void GpuTarget::Clip(PixelRect clip) {
    const SDL_Rect rect{clip.left, clip.top, clip.Width(), clip.Height()};
    SDL_RenderSetClipRect(&device, &rect);
}

}  // namespace platform::render
