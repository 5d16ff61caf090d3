/*
 * Draws a laid-out text in layers: shadow, outline, letters, then inline sprites and link
 * underlines. `PaintText` makes one `TextPainting` for the call and runs `Letters` once per layer
 * with another outline, drop and colour. `Letters` puts each glyph on the pixel grid and gets its
 * picture through `Picture`, whose key lets equal glyphs share an atlas entry. The layout must
 * come from the same text, since its glyphs index that text's styles.
 */
#include "engine/ui/text/text_painting.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime.hpp"
#include "engine/ui/paint/painter.hpp"
#include "engine/ui/sprite_library.hpp"

namespace engine {
namespace {

/// Larger letters are stretched; they would crowd the atlas.
constexpr float kLargestPixelSize = 400;
/// Sizes and outlines are rasterised to a quarter of a pixel, and pens stand on half pixels.
constexpr float kSizeSteps = 4;
constexpr int kPenSteps = 2;

class TextPainting {
public:
    // `_density` is pixels per canvas unit for the letters. At size 100 and a painter's density of
    // 5 it is held to 4, so glyphs are rasterised at 400 pixels and drawn at their full 100 units.
    TextPainting(Painter& painter, const StyledText& text, const TextLayout& layout, Vec2 corner)
        : _painter(painter),
          _text(text),
          _layout(layout),
          _corner(corner),
          _density(std::min(painter.Density(), kLargestPixelSize / layout.size)) {}

    /// One layer of all the letters. `colorOf` gets a character's style.
    template <class ColorOf>
    void Letters(float outline, float drop, ColorOf colorOf) {
        // Every pen is a whole number of steps from the first, so letters keep their distances as the label moves.
        const Vec2 first = _layout.glyphs.front().pen;
        const Vec2 origin = _painter.Snap(_corner + first);
        for (const PlacedGlyph& glyph : _layout.glyphs) {
            const CharacterStyle& style = _text.styles[glyph.character];
            if (style.sprite >= 0) continue;

            const Vec2 pixels = (glyph.pen - first) * _density;
            // The whole part of x moves the picture and the half is rasterised into it: 10.3
            // becomes 10.5, drawn at 10 with a shift of 0.5. Vertically there are only whole
            // pixels, and the drop is rounded by itself so that it is equal for all letters.
            const float x = std::round(pixels.x * kPenSteps) / kPenSteps;
            const AtlasRegion picture = Picture(glyph, outline, x - std::floor(x));
            const Vec2 pen{std::floor(x), std::round(pixels.y) - std::round(drop * _density)};
            const Vec2 min = origin + (pen + Vec2(picture.left, picture.bottom)) / _density;
            _painter.Draw({min, min + Vec2(picture.width, picture.height) / _density}, picture, colorOf(style));
        }
    }

    /// Inline sprites, and the lines under links.
    void Extras(Color color) {
        for (const PlacedGlyph& glyph : _layout.glyphs) {
            const CharacterStyle& style = _text.styles[glyph.character];
            if (style.sprite >= 0) InlineSprite(glyph, _text.sprites[style.sprite], color.a);
            if (style.link >= 0) Underline(glyph, style.color.value_or(color).WithAlpha(color.a));
        }
    }

private:
    AtlasRegion Picture(const PlacedGlyph& glyph, float outline, float shift) {
        const int size = RoundToInt(_layout.size * _density * kSizeSteps);
        const int stroke = RoundToInt(outline * _density * kSizeSteps);
        // The key has to hold everything that changes the picture. Colour is left out, as glyphs
        // are rasterised white and tinted when drawn.
        const AtlasKey key{AtlasKey::Kind::Glyph,
                           {static_cast<int>(glyph.face), static_cast<int>(glyph.index), size, stroke,
                            static_cast<int>(shift * kPenSteps)}};
        return _painter.Picture(key, [&] {
            // Rasterises from the rounded numbers in the key, not the exact ones, so the picture
            // does not depend on which label asked first: 33.3 pixels becomes 133 steps, 33.25.
            const GlyphRaster raster{static_cast<float>(size) / kSizeSteps, static_cast<float>(stroke) / kSizeSteps,
                                     shift};
            return Service<Fonts>().Rasterize(glyph.face, glyph.index, raster);
        });
    }

    void InlineSprite(const PlacedGlyph& glyph, const std::string& name, float alpha) {
        SpriteLibrary& library = Service<SpriteLibrary>();
        const SpriteArt* art = library.Find(library.Inline(name));
        // An unknown sprite leaves a gap as wide as its advance.
        if (!art) return;
        const Vec2 middle = _corner + glyph.pen + Vec2{glyph.advance, kCapHeight * _layout.size} / 2.0F;
        // The longer side fills the advance and the shape is kept: art of 200 by 100 with an
        // advance of 22.4 is drawn 22.4 by 11.2.
        const Vec2 half = art->size * (glyph.advance / std::max(art->size.x, art->size.y) / 2);
        const Rect rect = _painter.Snap(Rect{middle - half, middle + half});
        _painter.Draw(rect, art->Picture(_painter, rect.Size()), Color().WithAlpha(alpha));
    }

    void Underline(const PlacedGlyph& glyph, Color color) {
        constexpr float kTop = -0.1F;
        constexpr float kBottom = -0.17F;
        const Vec2 pen = _corner + glyph.pen;
        // Each glyph draws its own stretch, as wide as its advance, so blanks inside a link are
        // underlined too.
        _painter.Fill({pen + Vec2{0, kBottom * _layout.size}, pen + Vec2{glyph.advance, kTop * _layout.size}}, color);
    }

    Painter& _painter;
    const StyledText& _text;
    const TextLayout& _layout;
    Vec2 _corner;
    float _density;
};

}  // namespace

void PaintText(Painter& painter, const StyledText& text, const TextLayout& layout, Vec2 corner, const TextInk& ink) {
    // `Letters` reads the first glyph without a check, so an empty layout has to stop here.
    if (layout.glyphs.empty()) return;
    TextPainting painting(painter, text, layout, corner);

    // All outlines go under all letters, or each would bite into its neighbour.
    const auto outlineColor = [&](const CharacterStyle&) {
        return ink.outlineColor.WithAlpha(ink.outlineColor.a * ink.color.a);
    };
    if (ink.shadow > 0) painting.Letters(ink.outline, ink.shadow, outlineColor);
    if (ink.outline > 0) painting.Letters(ink.outline, 0, outlineColor);
    painting.Letters(0, 0, [&](const CharacterStyle& style) {
        return style.color ? style.color->WithAlpha(style.color->a * ink.color.a) : ink.color;
    });
    painting.Extras(ink.color);
}

}  // namespace engine
