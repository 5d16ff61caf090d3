#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/ui/text/fonts.hpp"
#include "engine/ui/text/markup.hpp"

namespace engine {

/// The height of a capital and the side of an inline sprite, in ems.
inline constexpr float kCapHeight = 0.73F;
inline constexpr float kInlineSpriteSize = 1.12F;

/// The box that a text is set in, and the rules. Lengths are in canvas units.
struct TextFrame {
    Vec2 box{0};
    float size = 0;
    /// The text shrinks, no further than this, until it fits.
    float minSize = 0;
    /// From baseline to baseline, in ems.
    float lineHeight = 1;
    /// Where the text sits in the room left over: (0, 0) is bottom left and (1, 1) top right.
    Vec2 alignment{0.5F};
    bool wrap = false;

    bool operator==(const TextFrame&) const = default;
};

/// A glyph or an inline sprite in its place.
struct PlacedGlyph {
    Typeface face = Typeface::Latin;
    std::uint32_t index = 0;
    /// Its place in the styled text.
    std::uint32_t character = 0;
    /// On the baseline, from the box's bottom left corner.
    Vec2 pen{0};
    float advance = 0;
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    /// The size after shrinking.
    float size = 0;
    int lines = 0;
    /// The widest line by the height of all lines.
    Vec2 extent{0};
    /// The pen after the last character.
    Vec2 end{0};
    bool overflows = false;
};

/// A text shaped once, in ems, that can then be set cheaply in any box and at any size.
class ShapedText {
public:
    ShapedText() = default;
    ShapedText(StyledText text, Fonts& fonts);

    const StyledText& Text() const { return _text; }
    /// The characters that no face has.
    std::u32string Missing() const;

    TextLayout Set(const TextFrame& frame) const;

private:
    struct Glyph : ShapedGlyph {
        Typeface face = Typeface::Latin;
    };

    /// The glyphs from `first` up to `last`; the width leaves out blanks at the end.
    struct Line {
        std::size_t first = 0;
        std::size_t last = 0;
        float width = 0;
        bool splitsWord = false;
    };

    char32_t CharacterOf(std::size_t glyph) const { return _text.characters[_glyphs[glyph].character]; }
    Line TakeLine(std::size_t first, float room) const;
    std::vector<Line> Break(const TextFrame& frame, float size) const;
    float FittingSize(const TextFrame& frame) const;
    static bool Fits(const std::vector<Line>& lines, const TextFrame& frame, float size);

    StyledText _text;
    std::vector<Glyph> _glyphs;
};

}  // namespace engine
