#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/paint/bitmap.hpp"

namespace engine {

/// The faces that text is set in. `Cyrillic` is a CJK face made heavier, to stand beside the Latin.
enum class Typeface : std::uint8_t { Latin, Cyrillic, Japanese, SimplifiedChinese, TraditionalChinese };

/// One glyph of a shaped run. Lengths are in ems.
struct ShapedGlyph {
    /// 0 is the face's box for a character that it lacks.
    std::uint32_t index = 0;
    /// The place in the run of the first character that it shows.
    std::uint32_t character = 0;
    float advance = 0;
    float offsetX = 0;
    float offsetY = 0;
};

/// How to rasterise a glyph. Lengths are in pixels.
struct GlyphRaster {
    float size = 0;
    /// How far to grow the shape on every side; an outline is the grown glyph under the plain one.
    float outline = 0;
    float shiftX = 0;
};

/// The service that finds the system's fonts, shapes text and rasterises glyphs. It needs no GL.
///
/// Making it throws, with the name of the package to install, when a font is missing.
class Fonts {
public:
    Fonts();
    ~Fonts();

    /// Picks the regional forms of Chinese characters: "JA", "ZHTR", or else simplified Chinese.
    void SetLanguage(std::string_view code);
    /// The face of Chinese characters. Text laid out under another one is out of date.
    Typeface RegionalFace() const { return _regional; }

    Typeface FaceFor(char32_t character) const;
    std::vector<ShapedGlyph> Shape(Typeface typeface, std::u32string_view run);
    /// White, with the coverage as alpha.
    Bitmap Rasterize(Typeface typeface, std::uint32_t glyph, const GlyphRaster& raster);

private:
    struct Library;

    std::unique_ptr<Library> _library;
    Typeface _regional = Typeface::SimplifiedChinese;
};

}  // namespace engine
