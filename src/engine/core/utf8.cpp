/*
 * Classifies the first character of a text: the lead byte fixes the number of continuation bytes
 * and the bounds of the first, and each is then checked in turn.
 */
#include "engine/core/utf8.hpp"

namespace engine {

Utf8Sequence ReadUtf8(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    if (lead < 0x80) return {.length = 1, .wellFormed = true};

    std::size_t continuations = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuations = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuations = 2;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuations = 3;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {.length = 1};
    }
    // Only the byte after the lead has narrower bounds.
    for (std::size_t at = 1; at <= continuations; ++at, low = 0x80, high = 0xBF) {
        // The end of the text or a byte out of bounds stops the count before it: E2 82 followed by
        // 41 gives length 2, so the 41 can be read afresh.
        if (at == text.size()) return {.length = at};
        const auto c = static_cast<unsigned char>(text[at]);
        if (c < low || c > high) return {.length = at};
    }
    return {.length = continuations + 1, .wellFormed = true};
}

}  // namespace engine
