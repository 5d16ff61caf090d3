#include "engine/ui/sprite_library.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/asset_folder.hpp"
#include "engine/core/log.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/serialize.hpp"
#include "engine/ui/paint/painter.hpp"

namespace engine {
namespace {

constexpr std::string_view kInlineSprites = "Assets/UI/inline_sprites.json";
/// Up to this many pixels a side a sprite is rasterised at its very size; larger ones, which cost more, in steps.
constexpr int kLargestExactSide = 256;
constexpr int kLargeSideStep = 64;
constexpr int kLargestSide = 1536;

/// The picture scaled to fit `width` by `height`, where 0 is no limit. Empty when it is no SVG.
Bitmap Rasterize(const std::string& svg, int width, int height) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_RWclose);
    if (!source) return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(source.get(), width, height), SDL_FreeSurface);
    if (!surface) return {};

    Bitmap bitmap(surface->w, surface->h);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto* row =
            static_cast<const Texel*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch / sizeof(Texel);
        for (int x = 0; x < bitmap.width; ++x) {
            const auto faded = [&](std::uint8_t channel) {
                return static_cast<std::uint8_t>(channel * row[x].a / 255);
            };
            bitmap.At(x, bitmap.height - 1 - y) = {faded(row[x].r), faded(row[x].g), faded(row[x].b), row[x].a};
        }
    }
    return bitmap;
}

/// The value of an attribute of the root element, when it is a plain number of pixels.
std::optional<float> PixelsOf(std::string_view root, std::string_view name) {
    for (std::size_t at = root.find(name); at != std::string_view::npos; at = root.find(name, at + 1)) {
        // Not the end of another name, such as stroke-width.
        if (at == 0 || std::isspace(static_cast<unsigned char>(root[at - 1])) == 0) continue;
        std::string_view rest = root.substr(at + name.size());
        if (!rest.starts_with("=\"") && !rest.starts_with("='")) continue;
        const char quote = rest[1];
        rest.remove_prefix(2);
        std::string_view value = rest.substr(0, rest.find(quote));
        if (value.ends_with("px")) value.remove_suffix(2);
        float number = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (error != std::errc() || end != value.data() + value.size() || !(number > 0)) return std::nullopt;
        return number;
    }
    return std::nullopt;
}

/// The size that the root element gives in pixels, as the rasteriser would round it. Reading it saves rasterising
/// the whole picture only to learn its size; a size given otherwise, in other units or by the view box alone,
/// leaves that to the rasteriser.
std::optional<Vec2> DeclaredSize(std::string_view svg) {
    const std::size_t start = svg.find("<svg");
    const std::size_t end = svg.find('>', start);
    if (start == std::string_view::npos || end == std::string_view::npos) return std::nullopt;
    const std::string_view root = svg.substr(start, end - start);
    const std::optional<float> width = PixelsOf(root, "width");
    const std::optional<float> height = PixelsOf(root, "height");
    if (!width || !height) return std::nullopt;
    return glm::ceil(Vec2(*width, *height));
}

}  // namespace

AtlasRegion SpriteArt::Picture(Painter& painter, Vec2 drawnSize) const {
    const float scale = std::max(drawnSize.x / size.x, drawnSize.y / size.y) * painter.Density();
    int side = std::clamp(RoundToInt(std::max(size.x, size.y) * scale), 1, kLargestSide);
    if (side > kLargestExactSide) side = (side + kLargeSideStep - 1) / kLargeSideStep * kLargeSideStep;
    return painter.Picture({AtlasKey::Kind::Sprite, {id, side}}, [&] { return Rasterize(svg, side, side); });
}

const SpriteArt& SpriteLibrary::Load(const Sprite& sprite) {
    if (const auto known = _loaded.find(sprite.Address()); known != _loaded.end()) return known->second;

    std::string svg = Service<AssetFolder>().Read(sprite.Address());
    // The parser takes a file that was cut short for whatever part of it is there.
    const bool whole = svg.find("</svg>") != std::string::npos;
    std::optional<Vec2> size = whole ? DeclaredSize(svg) : std::nullopt;
    if (whole && !size) {
        const Bitmap natural = Rasterize(svg, 0, 0);
        if (!natural.texels.empty()) size = Vec2(natural.width, natural.height);
    }
    if (!size) throw AssetError(sprite.Address(), "it is not a whole SVG picture with a size");

    const int id = static_cast<int>(_loaded.size());
    return _loaded[sprite.Address()] = {id, *size, std::move(svg)};
}

const SpriteArt* SpriteLibrary::Find(const Sprite& sprite) {
    if (!sprite || _broken.contains(sprite.Address())) return nullptr;
    try {
        return &Load(sprite);
    } catch (const AssetError& error) {
        Log::Error("{}", error.what());
        _broken.insert(sprite.Address());
        return nullptr;
    }
}

Sprite SpriteLibrary::Inline(const std::string& nameOrIndex) {
    std::size_t index = 0;
    const char* end = nameOrIndex.data() + nameOrIndex.size();
    if (std::from_chars(nameOrIndex.data(), end, index).ptr != end) return Sprite(nameOrIndex);

    if (!_inlineNames) {
        _inlineNames = FromJson<std::vector<std::string>>(Service<AssetFolder>().ReadJson(kInlineSprites));
    }
    // An index beyond the list goes on as a name, and is reported as any other missing icon is.
    return Sprite(index < _inlineNames->size() ? (*_inlineNames)[index] : nameOrIndex);
}

}  // namespace engine
