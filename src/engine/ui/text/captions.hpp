#pragma once

#include "engine/core/delegate.hpp"

#include <fmt/core.h>

#include <string>
#include <string_view>

// A caption is a text that stands for its translation: "@" and a key, then a "|" before each value that takes the
// place of "{0}", "{1}"... A label that holds one follows the language by itself.
//
//     label->text = Caption("common.level_n", 12);        // "@common.level_n|12", shown as "Level 12"
//     text = Translate("common.free") + "!";              // for what is put together in code

namespace engine {

/// Where captions get their texts. A service; until it has a source, a key stands for itself.
class Captions {
public:
    using Source = Delegate<std::string(std::string_view key)>;
    static constexpr char kMark = '@';
    static constexpr char kSeparator = '|';

    static bool IsCaption(std::string_view text) { return text.size() > 1 && text.front() == kMark; }

    void SetSource(Source source);
    /// Makes every label look its caption up again.
    void Refresh() { ++_revision; }
    int Revision() const { return _revision; }

    /// What a caption stands for now; any other text as it is.
    std::string Resolve(std::string_view text) const;

private:
    Source _source;
    int _revision = 0;
};

/// The values must not hold the separator.
template <class... Values>
std::string Caption(std::string_view key, const Values&... values) {
    return (fmt::format("{}{}", Captions::kMark, key) + ... + fmt::format("{}{}", Captions::kSeparator, values));
}

std::string ResolveCaption(std::string_view text);

/// The text in the present language. Unlike a caption, it stays as it is when the language changes.
template <class... Values>
std::string Translate(std::string_view key, const Values&... values) {
    return ResolveCaption(Caption(key, values...));
}

}  // namespace engine
