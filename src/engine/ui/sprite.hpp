#pragma once

#include <string>
#include <string_view>

#include "engine/core/value_type.hpp"

namespace engine {

/// Names an SVG picture. It is a plain value; the picture is loaded when it is first needed.
class Sprite {
public:
    Sprite() = default;
    /// An address, or the bare name of an icon: "coin" is "Assets/UI/Icons/coin.svg". Empty is no sprite.
    explicit Sprite(std::string_view addressOrIcon);

    const std::string& Address() const { return _address; }
    explicit operator bool() const { return !_address.empty(); }
    bool operator==(const Sprite&) const = default;

private:
    std::string _address;
};

/// In JSON a sprite is that text, or null. A file that is missing or broken is refused there and then.
template <>
struct Codec<Sprite> {
    static void Read(const Json& json, Sprite& sprite, const ReadOptions& options);
    static Json Write(const Sprite& sprite);
};

}  // namespace engine
