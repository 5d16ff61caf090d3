/*
 * Shapes a text once and then sets it in boxes of any size. The constructor cuts the text into
 * runs of one face and keeps their glyphs in ems. `Set` asks `FittingSize` for a size, which tries
 * candidates with `Break` and `Fits`, then breaks the lines once more at that size and places the
 * glyphs. Nothing after construction changes the glyphs, so one shaped text can serve many frames.
 */
#include "engine/ui/text/text_layout.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Lets a text fit the very box that was measured for it, whatever the rounding. In canvas units.
constexpr float kSlack = 0.05F;

constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；？！ー～…）」』】〕》〉”’々ぁぃぅぇぉっゃゅょァィゥェォッャュョ,.:;?!)%";
constexpr std::u32string_view kNeverLast = U"（「『【〔《〈“‘(";

bool IsBlank(char32_t character) { return character == U' ' || character == U'\u3000'; }

/// Chinese and Japanese have no blanks and may break between any two characters.
bool BreaksAnywhere(char32_t character) {
    // Hangul syllables start at U+AC00, between the first two ranges, so Korean text breaks at
    // blanks and hyphens like Latin.
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFFEF) ||
           (character >= 0x20000 && character <= 0x3FFFF);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    // A sprite stays with the amount that it follows.
    if (IsBlank(after) || after == kSpriteCharacter) return false;
    // These bans come before the permissions below: between 字 and 。 there is no break, though both
    // lie in the ranges that break anywhere.
    if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
    if (kNeverLast.find(before) != std::u32string_view::npos) return false;
    return IsBlank(before) || before == U'-' || BreaksAnywhere(before) || BreaksAnywhere(after);
}

}  // namespace

ShapedText::ShapedText(StyledText text, Fonts& fonts) : _text(std::move(text)) {
    // The view must look into `_text`, as the parameter has already been moved from.
    const std::u32string_view characters = _text.characters;
    const auto isShaped = [&](std::size_t i) { return characters[i] != U'\n' && _text.styles[i].sprite < 0; };
    for (std::uint32_t first = 0, last = 0; first < characters.size(); first = last) {
        last = first + 1;
        if (!isShaped(first)) {
            // A line break or sprite is a run of its own and is never shaped. It keeps index 0,
            // which is why `Missing` has to tell it from a character that the face lacks.
            _glyphs.push_back({{.character = first, .advance = characters[first] == U'\n' ? 0 : kInlineSpriteSize}});
            continue;
        }
        const Typeface face = fonts.FaceFor(characters[first]);
        while (last < characters.size() && isShaped(last) && fonts.FaceFor(characters[last]) == face) ++last;
        for (ShapedGlyph glyph : fonts.Shape(face, characters.substr(first, last - first))) {
            // `Shape` counts characters from the start of the run; the styles are looked up by
            // place in the whole text.
            glyph.character += first;
            _glyphs.push_back({glyph, face});
        }
    }
}

std::u32string ShapedText::Missing() const {
    std::u32string missing;
    for (std::size_t i = 0; i < _glyphs.size(); ++i) {
        const bool isSprite = _text.styles[_glyphs[i].character].sprite >= 0;
        if (_glyphs[i].index == 0 && !isSprite && CharacterOf(i) != U'\n') missing += CharacterOf(i);
    }
    return missing;
}

// Takes glyphs until a line break, the end or a lack of room, and remembers the line as it stood
// at the last permitted break. With room for 5 and advances of 1, `ab cde` overflows at `e` and
// goes back to `ab` and its blank, width 2; `abcdef` has no break and is split after `e`.
ShapedText::Line ShapedText::TakeLine(std::size_t first, float room) const {
    Line line{first, first};
    std::optional<Line> atLastBreak;
    float pen = 0;
    for (; line.last < _glyphs.size() && CharacterOf(line.last) != U'\n'; ++line.last) {
        const char32_t character = CharacterOf(line.last);
        const bool isFirst = line.last == first;
        if (!isFirst && MayBreakBetween(CharacterOf(line.last - 1), character)) atLastBreak = line;
        pen += _glyphs[line.last].advance;
        // A blank moves the pen but neither widens the line nor overflows it, so blanks may hang
        // past the edge.
        if (IsBlank(character)) continue;
        // The first glyph is taken even when it is too wide; otherwise `Break` would never
        // advance.
        if (pen > room && !isFirst) {
            line.splitsWord = true;
            return atLastBreak.value_or(line);
        }
        line.width = pen;
    }
    return line;
}

std::vector<ShapedText::Line> ShapedText::Break(const TextFrame& frame, float size) const {
    const float room = frame.wrap ? (frame.box.x + kSlack) / size : std::numeric_limits<float>::infinity();
    // There is at least one line, even for an empty text, and `Fits` relies on that when it
    // subtracts one. A line break at the very end adds an empty line.
    std::vector<Line> lines{TakeLine(0, room)};
    while (lines.back().last < _glyphs.size()) {
        const std::size_t next = lines.back().last;
        lines.push_back(TakeLine(CharacterOf(next) == U'\n' ? next + 1 : next, room));
    }
    return lines;
}

bool ShapedText::Fits(const std::vector<Line>& lines, const TextFrame& frame, float size) {
    // The leading above the first line and below the last is empty, and may stick out.
    const float height = (static_cast<float>(lines.size() - 1) * frame.lineHeight + 1) * size;
    // Twice the slack that `Break` allows, so a line it accepted does not fail here through the
    // division and multiplication by `size`.
    const auto fitsWidth = [&](const Line& line) { return line.width * size <= frame.box.x + 2 * kSlack; };
    return height <= frame.box.y + kSlack && std::ranges::all_of(lines, fitsWidth);
}

float ShapedText::FittingSize(const TextFrame& frame) const {
    const auto fitsInWholeWords = [&](float size) {
        const std::vector<Line> lines = Break(frame, size);
        return Fits(lines, frame, size) && std::ranges::none_of(lines, &Line::splitsWord);
    };
    if (frame.minSize >= frame.size || fitsInWholeWords(frame.size)) return frame.size;

    // Whole sizes only, so that labels share their glyphs in the atlas.
    float fitting = frame.minSize;
    float tooLarge = frame.size;
    while (true) {
        // Halves the gap between the two sizes. From 10 to 20, with 16 the largest that fits, it
        // tries 15, 17 and 16, then gets 16 again and stops. The minimum itself is returned
        // untested.
        const float middle = std::floor((fitting + tooLarge) / 2);
        if (middle <= fitting) return fitting;
        (fitsInWholeWords(middle) ? fitting : tooLarge) = middle;
    }
}

TextLayout ShapedText::Set(const TextFrame& frame) const {
    TextLayout layout;
    const float size = FittingSize(frame);
    const std::vector<Line> lines = Break(frame, size);
    const float lineHeight = frame.lineHeight * size;
    layout.size = size;
    layout.lines = static_cast<int>(lines.size());
    layout.extent.y = static_cast<float>(lines.size()) * lineHeight;
    // Split words alone do not count as overflow here, though they make `FittingSize` go smaller.
    layout.overflows = !_glyphs.empty() && !Fits(lines, frame, size);

    // Capitals are centred in their line, which is what looks centred on a button.
    const float top = (frame.box.y - layout.extent.y) * frame.alignment.y + layout.extent.y;
    // With y upwards, two lines of 20 centred in a box 100 high have their top at 70. At size 20
    // the first baseline is 70 - (20 + 14.6) / 2 = 52.7, which leaves 2.7 above and below a
    // capital.
    float baseline = top - (lineHeight + kCapHeight * size) / 2;
    for (const Line& line : lines) {
        layout.extent.x = std::max(layout.extent.x, line.width * size);
        Vec2 pen{(frame.box.x - line.width * size) * frame.alignment.x, baseline};
        for (std::size_t i = line.first; i < line.last; ++i) {
            const Glyph& glyph = _glyphs[i];
            const Vec2 offset = Vec2{glyph.offsetX, glyph.offsetY} * size;
            layout.glyphs.push_back({glyph.face, glyph.index, glyph.character, pen + offset, glyph.advance * size});
            pen.x += glyph.advance * size;
        }
        layout.end = pen;
        baseline -= lineHeight;
    }
    return layout;
}

}  // namespace engine
