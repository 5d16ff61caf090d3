/*
 * Resolves a caption by splitting it, asking the source for the key's text and putting the values
 * in place of the numbered braces. A new source raises the revision too, since earlier answers may
 * no longer hold.
 */
#include "engine/ui/text/captions.hpp"

#include "engine/core/runtime.hpp"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> pieces;
    // The end itself still counts as a start, so "a|" gives "a" and an empty value, and even empty
    // text gives one piece.
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t to = std::min(text.find(Captions::kSeparator, from), text.size());
        pieces.push_back(text.substr(from, to - from));
        from = to + 1;
    }
    return pieces;
}

// Not a format call: a translator's stray brace must not throw.
void Replace(std::string& text, std::string_view placeholder, std::string_view value) {
    // Searching on behind the inserted value keeps one that holds its own placeholder from being
    // replaced forever.
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

}  // namespace

void Captions::SetSource(Source source) {
    _source = std::move(source);
    Refresh();
}

std::string Captions::Resolve(std::string_view text) const {
    if (!IsCaption(text)) return std::string(text);
    const std::vector<std::string_view> pieces = Split(text.substr(1));
    std::string resolved = _source ? _source(pieces.front()) : std::string(pieces.front());
    for (std::size_t piece = 1; piece < pieces.size(); ++piece) {
        // Piece 1 replaces "{0}".
        Replace(resolved, fmt::format("{{{}}}", piece - 1), pieces[piece]);
    }
    return resolved;
}

std::string ResolveCaption(std::string_view text) { return Service<Captions>().Resolve(text); }

}  // namespace engine
