#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/paint/atlas.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {

class Painter;

/// A loaded sprite.
struct SpriteArt {
    /// Its place in the atlas, rasterised with enough pixels to be drawn at `drawnSize` units.
    AtlasRegion Picture(Painter& painter, Vec2 drawnSize) const;

    int id = 0;
    /// The width and height that the file gives.
    Vec2 size{0};
    std::string svg;
};

/// The service that loads each sprite once and keeps it for the run. It needs no GL.
class SpriteLibrary {
public:
    /// Throws `AssetError`.
    const SpriteArt& Load(const Sprite& sprite);
    /// For drawing: null for a sprite that cannot be loaded, which is logged the first time.
    const SpriteArt* Find(const Sprite& sprite);

    /// The sprite that a label's tag names: an icon, or an index into Assets/UI/inline_sprites.json.
    Sprite Inline(const std::string& nameOrIndex);

private:
    std::unordered_map<std::string, SpriteArt> _loaded;
    std::unordered_set<std::string> _broken;
    std::optional<std::vector<std::string>> _inlineNames;
};

}  // namespace engine
