#pragma once

#include "engine/core/color.hpp"
#include "engine/ui/text/text_layout.hpp"

namespace engine {

class Painter;

/// Lengths are in canvas units. The alpha of `color` also fades the outline, coloured spans and sprites.
struct TextInk {
    Color color;
    Color outlineColor;
    float outline = 0;
    float shadow = 0;
};

/// Paints a text that was set in a box whose bottom left corner is at `corner`.
void PaintText(Painter& painter, const StyledText& text, const TextLayout& layout, Vec2 corner, const TextInk& ink);

}  // namespace engine
