#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// U+FFFD, which stands for a sequence that is not UTF-8.
inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

/// The character that begins a text, by the table of well-formed UTF-8: no overlong form, no surrogate, nothing past
/// U+10FFFF.
struct Utf8Sequence {
    /// The bytes that it takes. Of an ill-formed sequence that is its longest start that could still have become a
    /// character, and at least one byte: what a reader replaces with one U+FFFD.
    std::size_t length = 0;
    bool wellFormed = false;
};

/// `text` must not be empty.
Utf8Sequence ReadUtf8(std::string_view text);

}  // namespace engine
