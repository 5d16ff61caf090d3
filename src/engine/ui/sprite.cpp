/*
 * Turns text into a sprite's address and, when reading JSON, loads the picture at once, passing an
 * asset failure on as a JSON error.
 */
#include "engine/ui/sprite.hpp"

#include <fmt/core.h>

#include "engine/core/asset_folder.hpp"
#include "engine/core/runtime.hpp"
#include "engine/ui/sprite_library.hpp"

namespace engine {

Sprite::Sprite(std::string_view addressOrIcon) : _address(addressOrIcon) {
    // A slash tells an address from an icon, so "coin.svg" would become
    // "Assets/UI/Icons/coin.svg.svg".
    const bool isIcon = !_address.empty() && _address.find('/') == std::string::npos;
    if (isIcon) _address = fmt::format("Assets/UI/Icons/{}.svg", addressOrIcon);
}

void Codec<Sprite>::Read(const Json& json, Sprite& sprite, const ReadOptions& /*options*/) {
    sprite = json.IsNull() ? Sprite() : Sprite(json.AsString());
    try {
        if (sprite) Service<SpriteLibrary>().Load(sprite);
    } catch (const AssetError& error) {
        throw JsonError(error.what());
    }
}

Json Codec<Sprite>::Write(const Sprite& sprite) { return sprite.Address(); }

}  // namespace engine
