/*
 * Turns a string into placed glyphs in stages and keeps the result of each. `Shaped` resolves,
 * parses and shapes the text, `Layout` sets it in the object's box, and `PreferredSize` sets the
 * same shaped text without shrinking. Painting, the caret and links all read that one layout, so
 * they agree on where a glyph is. Fields change without notice, so each call compares them with
 * what `_cache` was made from.
 */
#include "engine/ui/label.hpp"

#include "engine/ui/look_digest.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/runtime.hpp"
#include "engine/scene/object.hpp"
#include "engine/ui/text/captions.hpp"
#include "engine/ui/text/text_layout.hpp"
#include "engine/ui/text/text_painting.hpp"

namespace engine {
namespace {

// A floor for both sizes, so that a `size` of 0 or less still gives the frame a positive one.
constexpr float kSmallestSize = 0.01F;

// The alignment enums count 0, 1, 2 from the left and the bottom, and halving gives 0, 0.5 and 1.
// Their order therefore matters here.
TextFrame FrameOf(const Label& label, Vec2 box) {
    return {.box = box,
            .size = std::max(label.size, kSmallestSize),
            .minSize = std::max(label.minSize, kSmallestSize),
            .lineHeight = label.lineHeight,
            .alignment = Vec2(static_cast<int>(label.align), static_cast<int>(label.verticalAlign)) / 2.0F,
            .wrap = label.wrap};
}

}  // namespace

/// What was last worked out, with what it was worked out from.
struct Label::Cache {
    std::string text;
    bool richText = false;
    Typeface regionalFace = Typeface::Latin;
    int captionRevision = 0;
    ShapedText shaped;

    // Empty until the first layout, and so unequal to any frame.
    std::optional<TextFrame> frame;
    TextLayout layout;

    // Kept apart from `frame`, so that measuring and painting in turn do not throw away each
    // other's result.
    std::optional<TextFrame> measuredFrame;
    Vec2 measured{0};
};

DESCRIBE(engine::Label) {
    FIELDS(text, size, minSize, align, verticalAlign, wrap, lineHeight, outline, outlineColor, shadow, richText);
}

Label::Label() { raycastTarget = false; }

// Defined here because destroying the `unique_ptr` needs the complete `Cache`.
Label::~Label() = default;

std::string Label::ShownText() const { return richText ? ResolveCaption(text) : text; }

// A change in the text or in what it is shown with replaces the whole cache, layouts included, so
// a reference into it must not be held across such a change.
Label::Cache& Label::Shaped() const {
    const int revision = Service<Captions>().Revision();
    Fonts& fonts = Service<Fonts>();
    // The same "@key" can read differently after the captions or the regional face change, so
    // comparing `text` alone would not do.
    if (!_cache || _cache->text != text || _cache->richText != richText ||
        _cache->regionalFace != fonts.RegionalFace() || _cache->captionRevision != revision) {
        _cache = std::make_unique<Cache>(Cache{text, richText, fonts.RegionalFace(), revision,
                                               ShapedText(ParseMarkup(ShownText(), richText), fonts)});
    }
    return *_cache;
}

// Only the sides give way to the outline: a rectangle 200 wide with an outline of 3 leaves 194, at
// full height.
Rect Label::TextBox() const {
    const Rect rect = GetObject().LocalRect();
    const Vec2 margin{outline, 0};
    return {rect.min + margin, rect.max - margin};
}

const TextLayout& Label::Layout() const {
    Cache& cache = Shaped();
    const TextFrame frame = FrameOf(*this, TextBox().Size());
    if (cache.frame != frame) {
        cache.frame = frame;
        cache.layout = cache.shaped.Set(frame);
    }
    return cache.layout;
}

// Setting `minSize` to `size` rules out shrinking. For a width of 200 and an outline of 3, the
// text wraps at 194 and the 6 are added back to its extent.
Vec2 Label::PreferredSize(float width) const {
    Cache& cache = Shaped();
    TextFrame frame = FrameOf(*this, {width - 2 * outline, 0});
    frame.minSize = frame.size;
    frame.wrap = wrap && width > 0;
    if (cache.measuredFrame != frame) {
        cache.measuredFrame = frame;
        cache.measured = cache.shaped.Set(frame).extent;
    }
    return cache.measured + Vec2{2 * outline, 0};
}

bool Label::Overflows() const { return Layout().overflows; }

std::u32string Label::MissingGlyphs() const { return Shaped().shaped.Missing(); }

Vec2 Label::CaretPosition(std::size_t character) const {
    const TextLayout& layout = Layout();
    // The search relies on glyphs being in order of `character`. A character without a glyph of
    // its own gets the pen of the next one that has.
    const auto next = std::ranges::lower_bound(layout.glyphs, character, {}, &PlacedGlyph::character);
    const Vec2 pen = next == layout.glyphs.end() ? layout.end : next->pen;
    return TextBox().min + pen + Vec2{0, kCapHeight * layout.size / 2};
}

std::string Label::LinkAt(Vec2 point) const {
    const TextLayout& layout = Layout();
    const StyledText& styled = Shaped().shaped.Text();
    // Makes each cell as tall as the line spacing, so that the cells of neighbouring lines meet:
    // at size 40 and a `lineHeight` of 1.2 a cell is 48 tall, whatever the height of capitals.
    const float leading = (lineHeight - kCapHeight) * layout.size / 2;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        const int link = styled.styles[glyph.character].link;
        const Rect cell{{0, -leading}, {glyph.advance, kCapHeight * layout.size + leading}};
        if (link >= 0 && cell.Contains(point - TextBox().min - glyph.pen)) return styled.links[link];
    }
    return {};
}

void Label::Paint(Painter& painter, const Rect& /*rect*/) const {
    if (text.empty()) return;
    const TextLayout& layout = Layout();
    // Small letters need relatively more outline to read as well, so it shrinks less than they do.
    const float shrunk = std::sqrt(layout.size / std::max(size, layout.size));
    // Text of size 48 laid out at 27 has a `shrunk` of sqrt(0.5625) = 0.75, so an outline of 4 is
    // drawn 3 wide.
    PaintText(painter, Shaped().shaped.Text(), layout, TextBox().min,
              {color, outlineColor, outline * shrunk, shadow * shrunk});
}

// The caption revision and the regional face belong here because `Shaped` depends on them; without
// them a change of language could leave the old picture standing.
void Label::FoldLook(LookDigest& digest) const {
    Graphic::FoldLook(digest);
    digest << text << size << minSize << align << verticalAlign << wrap << lineHeight << outline << outlineColor
           << shadow << richText << Service<Captions>().Revision() << Service<Fonts>().RegionalFace();
}

}  // namespace engine
