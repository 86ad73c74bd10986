#include "platform/desktop/render/svg_pictures.h"

#include <SDL_image.h>

#include <sstream>

#include "engine/log.h"
#include "platform/desktop/render/surface.h"

namespace platform::render {
namespace {

std::string PathOf(const std::string& name) {
    return "art/" + name + ".svg";
}

/// The opening <svg> tag, up to its closing bracket; empty when there is none.
std::string_view RootTag(std::string_view svg) {
    const std::size_t start = svg.find("<svg"), end = svg.find('>', start);
    return end == svg.npos ? std::string_view() : svg.substr(start, end - start);
}

std::vector<float> Numbers(std::string_view tag, const std::string& attribute) {
    std::size_t at = tag.find(attribute + '=');
    while (at != tag.npos && tag[at - 1] > ' ') at = tag.find(attribute + '=', at + 1);  // not "stroke-width"
    if (at == tag.npos) return {};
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
    if (!width.empty() && !height.empty()) size = {width[0], height[0]};
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

/// The rasteriser takes the last of two attributes of one name, so those added here override the picture's own.
void Resize(std::string& svg, Extent size) {
    const std::string_view tag = RootTag(svg);
    const auto own = DeclaredSize(tag);
    if (!own) return;
    std::string added = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", size.width, size.height);
    if (Numbers(tag, "viewBox").empty()) added += fmt::format(R"( viewBox="0 0 {} {}")", own->x, own->y);
    svg.insert(tag.data() - svg.data() + tag.size() - tag.ends_with('/'), added);
}

}  // namespace

bool SvgPictures::Exists(const std::string& name) const {
    return assets.Exists(PathOf(name));
}

std::optional<Vec2> SvgPictures::SizeOf(const std::string& name) {
    const auto [entry, isNew] = sizes.try_emplace(name);
    if (isNew) {
        const auto svg = assets.Read(PathOf(name));
        if (svg) entry->second = DeclaredSize(RootTag(*svg));
        if (!entry->second) engine::log::Error("{} picture \"{}\"", svg ? "Malformed" : "Missing", name);
    }
    return entry->second;
}

Raster SvgPictures::Rasterise(const std::string& name, Extent size) const {
    std::string svg = assets.Read(PathOf(name)).value_or("");
    Resize(svg, size);
    const Handle<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(svg.data(), int(svg.size())));
    const Surface surface(stream ? IMG_LoadSVG_RW(stream.get()) : nullptr);
    if (!surface || surface->w < 1 || surface->h < 1) {
        engine::log::Error("Cannot draw picture \"{}\": {}", name, IMG_GetError());
        return Raster(size);
    }
    const auto* bytes = static_cast<const std::uint8_t*>(surface->pixels);
    return Resized(FromRgba(bytes, {surface->w, surface->h}, surface->pitch), size);
}

}  // namespace platform::render
