#include "backend/wire/encoding.hpp"

#include <algorithm>
#include <cstdint>

namespace Tavrin {
namespace {

using namespace engine;

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr std::uint32_t kDigitMask = 0x3F;
constexpr std::size_t kGroupLength = 4;

void Pad(std::string& text) {
    while (text.size() % kGroupLength != 0) text += '=';
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << kByteBits | byte;
        for (count += kByteBits; count >= kDigitBits; count -= kDigitBits) {
            text += kDigits[bits >> (count - kDigitBits) & kDigitMask];
        }
    }
    if (count > 0) text += kDigits[bits << (kDigitBits - count) & kDigitMask];
    Pad(text);
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.size() % kGroupLength != 0) return std::nullopt;
    if (text.ends_with('=')) text.remove_suffix(text.ends_with("==") ? 2 : 1);

    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char c : text) {
        const std::size_t digit = kDigits.find(c);
        if (digit == std::string_view::npos) return std::nullopt;
        bits = bits << kDigitBits | static_cast<std::uint32_t>(digit);
        count += kDigitBits;
        if (count >= kByteBits) {
            count -= kByteBits;
            bytes += static_cast<char>(bits >> count);
        }
    }
    return bytes;
}

Json JwtUnpack(std::string_view token) {
    const std::size_t dot = token.find('.');
    if (dot == std::string_view::npos) throw JsonError("The token has no payload");
    token.remove_prefix(dot + 1);

    std::string payload(token.substr(0, token.find('.')));
    Pad(payload);
    std::ranges::replace(payload, '-', '+');
    std::ranges::replace(payload, '_', '/');
    const std::optional<std::string> text = Base64Decode(payload);
    if (!text) throw JsonError("The token's payload is not Base64");

    Json claims = Json::Parse(*text);
    if (!claims.IsObject()) throw JsonError("The token's payload is not a JSON object");
    return claims;
}

std::string TextOf(const Json& value) {
    if (value.IsNull()) return {};
    return value.IsString() ? value.AsString() : value.Dump();
}

}  // namespace Tavrin
