#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/ui/graphic.hpp"

namespace engine {

struct TextLayout;

enum class TextAlign { Left, Center, Right };
ENUM_NAMES(TextAlign, Left, Center, Right)

enum class VerticalAlign { Bottom, Middle, Top };
ENUM_NAMES(VerticalAlign, Bottom, Middle, Top)

/// Text in an object's rectangle. It shrinks to fit, and lets the pointer through unless told otherwise.
///
/// The queries need no GL, and are cheap while nothing changes. Points are in the object's own space.
class Label : public Graphic {
public:
    REFLECT(Label, Graphic)

    Label();
    ~Label() override;

    /// UTF-8, with the tags that `ParseMarkup` lists; or a caption, "@key", which is shown translated.
    std::string text;
    float size = 48;
    /// How far it may shrink. At `size` or more it never does.
    float minSize = 22;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    /// From baseline to baseline, in multiples of the size.
    float lineHeight = 1.2F;
    /// The outline's width at full size; it shrinks with the text.
    float outline = 0;
    Color outlineColor = kInk;
    /// How far the outline is drawn out below the letters, which makes them look raised.
    float shadow = 0;
    /// Off for what a player typed, where a tag or an "@" is just text.
    bool richText = true;

    /// The text, or the translation of its caption.
    std::string ShownText() const;
    /// At full size; only a wrapping label heeds the width.
    Vec2 PreferredSize(float width = 0) const override;
    /// Whether it sticks out of its rectangle even at `minSize`.
    bool Overflows() const;
    /// The characters that no font has.
    std::u32string MissingGlyphs() const;
    /// The middle of a caret that stands before that character (not byte), or after the last.
    Vec2 CaretPosition(std::size_t character) const;
    /// The id of the link at the point, or empty.
    std::string LinkAt(Vec2 point) const;

    void Paint(Painter& painter, const Rect& rect) const override;
    void FoldLook(LookDigest& digest) const override;

private:
    struct Cache;

    Cache& Shaped() const;
    const TextLayout& Layout() const;
    /// The object's rectangle less the room for the outline.
    Rect TextBox() const;

    mutable std::unique_ptr<Cache> _cache;
};

}  // namespace engine
