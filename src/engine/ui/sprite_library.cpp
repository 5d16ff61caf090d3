#include "engine/ui/sprite_library.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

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
    const Bitmap natural = svg.find("</svg>") == std::string::npos ? Bitmap() : Rasterize(svg, 0, 0);
    if (natural.texels.empty()) throw AssetError(sprite.Address(), "it is not a whole SVG picture with a size");

    const int id = static_cast<int>(_loaded.size());
    return _loaded[sprite.Address()] = {id, Vec2(natural.width, natural.height), std::move(svg)};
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
