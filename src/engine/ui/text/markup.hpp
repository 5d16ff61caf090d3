#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.hpp"

namespace engine {

/// Stands in the characters for an inline sprite.
inline constexpr char32_t kSpriteCharacter = U'\uFFFC';

/// What the tags around a character say about it.
struct CharacterStyle {
    std::optional<Color> color;
    /// Places in `StyledText::sprites` and `StyledText::links`, or -1.
    int sprite = -1;
    int link = -1;
};

/// A text without its tags.
struct StyledText {
    std::u32string characters;
    /// One for each character.
    std::vector<CharacterStyle> styles;
    /// Each is a sprite's name or the digits of its index.
    std::vector<std::string> sprites;
    std::vector<std::string> links;
};

/// Reads `<sprite index=0>`, `<sprite name=star>`, `<color=red>..</color>`, `<link=id>..</link>` and `<br>`.
/// Values may be quoted. Anything else between angle brackets is text, and so is everything without `tags`.
/// Bytes that are not UTF-8 become U+FFFD.
StyledText ParseMarkup(std::string_view text, bool tags = true);

}  // namespace engine
