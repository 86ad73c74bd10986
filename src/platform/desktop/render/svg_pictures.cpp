/*
 * Finds, measures and rasterises SVG pictures kept among the assets. The size comes from the text
 * of the root tag alone, without rasterising, and is remembered by name. To draw a picture, its
 * rows are divided into bands; each band gets a copy of the document whose view box is cut to
 * those rows, and is rasterised on its own and copied into the shared raster. Rasterise waits for
 * every band before it returns.
 */
#include "platform/desktop/render/svg_pictures.h"

#include <SDL_image.h>

#include <future>
#include <sstream>

#include "engine/log.h"
#include "platform/desktop/render/surface.h"

namespace platform::render {
namespace {

/// A backdrop takes several frames' time to rasterise, so a large picture is shared among threads in bands.
constexpr int BAND_PIXELS = 100'000, MAX_BANDS = 6;

std::string PathOf(const std::string& name) {
    return "art/" + name + ".svg";
}

/// The opening <svg> tag, up to its closing bracket; empty when there is none.
std::string_view RootTag(std::string_view svg) {
    // Without a "<svg", `start` is npos, and the second search then finds nothing either.
    const std::size_t start = svg.find("<svg"), end = svg.find('>', start);
    return end == svg.npos ? std::string_view() : svg.substr(start, end - start);
}

std::vector<float> Numbers(std::string_view tag, const std::string& attribute) {
    // A match counts only after white space. The tag begins with "<svg", so there is always a
    // character before a match.
    std::size_t at = tag.find(attribute + '=');
    while (at != tag.npos && tag[at - 1] > ' ') at = tag.find(attribute + '=', at + 1);  // not "stroke-width"
    if (at == tag.npos) return {};
    // Skips the name, the '=' and the opening quote. Reading then stops at the first thing that is
    // no number, such as the closing quote.
    std::string value(tag.substr(std::min(at + attribute.size() + 2, tag.size())));
    std::ranges::replace(value, ',', ' ');
    std::istringstream stream(value);
    std::vector<float> numbers;
    for (float number; stream >> number;) numbers.push_back(number);
    return numbers;
}

std::optional<Vec2> DeclaredSize(std::string_view tag) {
    const auto width = Numbers(tag, "width"), height = Numbers(tag, "height"), view = Numbers(tag, "viewBox");
    Vec2 size;
    if (view.size() == 4) size = {view[2], view[3]};
    // Width and height win over the view box, but only when both are given.
    if (!width.empty() && !height.empty()) size = {width[0], height[0]};
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

/// A document that shows the rows `band` of the picture as it is at `size`. The rasteriser takes the last of two
/// attributes of one name, so those added here override the picture's own.
std::string Cropped(std::string svg, Extent size, PixelRect band) {
    const std::string_view tag = RootTag(svg);
    const auto own = DeclaredSize(tag);
    if (!own) return {};
    std::vector<float> view = Numbers(tag, "viewBox");
    if (view.size() != 4) view = {0, 0, own->x, own->y};
    // View box units per row. With a view 100 high drawn 400 high, a row is 0.25, so rows 200 to
    // 300 show the view from 50 with a height of 25.
    const double rowHeight = double(view[3]) / size.height;
    const std::string added =
        fmt::format(R"( width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}" preserveAspectRatio="none")", size.width,
                    band.Height(), view[0], view[1] + band.top * rowHeight, view[2], band.Height() * rowHeight);
    // `tag` points into `svg` itself, so the difference of the pointers is its position. A
    // self-closing tag gets the additions before its slash.
    return svg.insert(tag.data() - svg.data() + tag.size() - tag.ends_with('/'), added);
}

bool DrawBand(const std::string& whole, PixelRect band, Raster& raster) {
    const std::string svg = Cropped(whole, raster.Size(), band);
    // The stream reads `svg` in place, so `svg` has to live as long as the stream.
    const Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(svg.data(), int(svg.size())));
    const Surface surface(stream ? IMG_LoadSVG_RW(stream.get()) : nullptr);
    if (!surface || surface->w < band.Width() || surface->h < band.Height()) return false;
    for (int y = 0; y < band.Height(); ++y) {
        const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch;
        PremultiplyRow(raster.Row(band.top + y), bytes, band.Width());
    }
    return true;
}

}  // namespace

bool SvgPictures::Exists(const std::string& name) const {
    return assets.Exists(PathOf(name));
}

std::optional<Vec2> SvgPictures::SizeOf(const std::string& name) {
    // A failure leaves an empty entry behind, so the file is not read again.
    const auto [entry, isNew] = sizes.try_emplace(name);
    if (isNew) {
        const auto svg = assets.Read(PathOf(name));
        if (svg) entry->second = DeclaredSize(RootTag(*svg));
        if (!entry->second) engine::log::Error("{} picture \"{}\"", svg ? "Malformed" : "Missing", name);
    }
    return entry->second;
}

Raster SvgPictures::Rasterise(const std::string& name, Extent size) const {
    const std::string svg = assets.Read(PathOf(name)).value_or("");
    Raster raster(size);
    // 500 by 500 pixels make 2 bands, 1920 by 1080 would make 20 and get 6.
    const int bands = std::clamp(size.Area() / BAND_PIXELS, 1, MAX_BANDS);
    const auto draw = [&](int band) {
        // One band's bottom is computed like the next one's top, so bands neither overlap nor
        // leave gaps, and no two threads write the same row. A height of 100 in 6 bands is cut at
        // 16, 33, 50, 66 and 83.
        return DrawBand(svg, {0, size.height * band / bands, size.width, size.height * (band + 1) / bands}, raster);
    };
    std::vector<std::future<bool>> others;
    for (int band = 1; band < bands; ++band) others.push_back(std::async(draw, band));
    bool isWhole = draw(0);
    // No short circuit here: get() is called on each band even after a failure, which also runs
    // any that std::async deferred.
    for (auto& other : others) isWhole &= other.get();
    if (!isWhole) engine::log::Error("Cannot draw picture \"{}\"", name);
    return raster;
}

}  // namespace platform::render
