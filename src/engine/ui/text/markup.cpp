/*
 * Turns tagged UTF-8 text into bare characters with a style beside each. `Read` goes through the
 * bytes once: at a `<` it lets `ApplyTag` try what stands before the next `>`, and otherwise it
 * decodes one character. Tags change the current colour or link, or add a character; whatever is
 * added goes through `Append`, which stamps the current state onto it.
 */
#include "engine/ui/text/markup.hpp"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t kReplacement = U'\uFFFD';
    constexpr char32_t kLastCharacter = 0x10FFFF;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the sequence's length: 0 is ASCII, 1 a stray continuation byte. C3
    // A9 gives 2, so the lead keeps 3 and the result is 3 << 6 | 0x29, U+00E9.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0xFFU >> (length + 1));
    for (int i = 1; i < length; ++i) {
        // The byte that does not belong stays in `text` and is read as the next lead, so a cut-off
        // sequence cannot swallow a `<`.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character <= kLastCharacter ? character : kReplacement;
}

/// The value of a tag that begins with `prefix`, without its quotes.
std::optional<std::string_view> ValueAfter(std::string_view tag, std::string_view prefix) {
    if (!tag.starts_with(prefix)) return std::nullopt;
    tag.remove_prefix(prefix.size());
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') tag = tag.substr(1, tag.size() - 2);
    return tag.empty() ? std::nullopt : std::optional(tag);
}

std::optional<Color> TryParseColor(std::string_view name) {
    try {
        return Color::Parse(name);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

class MarkupReader {
public:
    StyledText Read(std::string_view text, bool tags) {
        while (!text.empty()) {
            // A second `<` before any `>` makes the first one plain text: in `a < b<br>` the break
            // still works.
            const std::size_t end = tags && text.front() == '<' ? text.find_first_of("<>", 1) : std::string_view::npos;
            if (end != std::string_view::npos && text[end] == '>' && ApplyTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                Append(TakeCharacter(text));
            }
        }
        return std::move(_text);
    }

private:
    void Append(char32_t character, int sprite = -1) {
        if (character == U'\r') return;
        _text.characters += character == U'\t' ? U' ' : character;
        _text.styles.push_back({_colors.empty() ? std::nullopt : std::optional(_colors.back()), sprite, _link});
    }

    bool ApplyTag(std::string_view tag) {
        for (const std::string_view prefix : {"sprite index=", "sprite name=", "sprite="}) {
            if (const auto sprite = ValueAfter(tag, prefix)) {
                Append(kSpriteCharacter, static_cast<int>(_text.sprites.size()));
                _text.sprites.emplace_back(*sprite);
                return true;
            }
        }
        if (const auto name = ValueAfter(tag, "color=")) {
            const std::optional<Color> color = TryParseColor(*name);
            if (color) _colors.push_back(*color);
            return color.has_value();
        }
        // Colours nest on a stack, but links do not: a new link replaces the open one, and
        // `</link>` leaves none.
        if (const auto link = ValueAfter(tag, "link=")) {
            _link = static_cast<int>(_text.links.size());
            _text.links.emplace_back(*link);
        } else if (tag == "/color") {
            if (!_colors.empty()) _colors.pop_back();
        } else if (tag == "/link") {
            _link = -1;
        } else if (tag == "br") {
            Append(U'\n');
        } else {
            return false;
        }
        return true;
    }

    StyledText _text;
    std::vector<Color> _colors;
    int _link = -1;
};

}  // namespace

StyledText ParseMarkup(std::string_view text, bool tags) { return MarkupReader().Read(text, tags); }

}  // namespace engine
