/*
 * Turns text or JSON numbers into colours. `Parse` takes the last shade or opacity off the text,
 * calls itself for what stands before it, and at the bottom looks the rest up in the palette or
 * reads it as hex. Errors are thrown as `JsonError`.
 */
#include "engine/core/color.hpp"

#include "engine/core/asset_folder.hpp"
#include "engine/core/runtime.hpp"

#include <fmt/core.h>

#include <charconv>

namespace engine {
namespace {

struct Palette {
    Json colors = Service<AssetFolder>().ReadJson("Assets/palette.json");
};

template <class T, class... Base>
T ParseNumber(std::string_view text, Base... base) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base...);
    // The number must fill the text, so "20%" is refused.
    if (error != std::errc() || end != text.data() + text.size()) {
        throw JsonError(fmt::format("\"{}\" in a colour is not a number", text));
    }
    return number;
}

Color ParseHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        throw JsonError(fmt::format("\"{}\" is neither in the palette nor #RRGGBB", text));
    }
    const auto channel = [&](std::size_t index) {
        // In "#FF8000" index 1 takes "80", which is 128 of 255, or about 0.5.
        return static_cast<float>(ParseNumber<unsigned>(text.substr(1 + 2 * index, 2), 16)) / 255;
    };
    return {channel(0), channel(1), channel(2), text.size() == 9 ? channel(3) : 1};
}

}  // namespace

Color Color::Parse(std::string_view text) {
    const std::size_t at = text.find_last_of("@+-");
    if (at == std::string_view::npos) {
        const Json* named = text.starts_with('#') ? nullptr : Service<Palette>().colors.Find(text);
        return ParseHex(named != nullptr ? named->AsString() : text);
    }
    const Color base = Parse(text.substr(0, at));
    const auto amount = ParseNumber<float>(text.substr(at + 1));
    if (text[at] == '@') return base.WithAlpha(amount);
    return base.Shaded(amount / (text[at] == '+' ? 100.0F : -100.0F));
}

Color Color::Shaded(float amount) const {
    constexpr Color kDeepestShade{0.05F, 0.05F, 0.16F};
    const Color goal = amount < 0 ? kDeepestShade : Color();
    // Moves each channel part of the way to the goal: red (1, 0, 0) at -0.2 becomes (0.81, 0.01,
    // 0.032). The blend would also pull alpha towards the goal's 1, so the old one is put back.
    return (*this + (goal - *this) * (amount < 0 ? -amount : amount)).WithAlpha(a);
}

void Codec<Color>::Read(const Json& json, Color& color, const ReadOptions&) {
    if (!json.IsArray()) {
        color = Color::Parse(json.AsString());
        return;
    }
    const Json::Array& rgba = json.Items();
    if (rgba.size() != 3 && rgba.size() != 4) throw JsonError("a colour has three or four numbers");
    color = {rgba[0].AsFloat(), rgba[1].AsFloat(), rgba[2].AsFloat(), rgba.size() == 4 ? rgba[3].AsFloat() : 1};
}

// Writes channels even if the colour was read from a name, so the link to the palette is not kept.
Json Codec<Color>::Write(const Color& color) { return Json::Array{color.r, color.g, color.b, color.a}; }

}  // namespace engine
