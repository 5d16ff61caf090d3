#pragma once

#include <bit>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

namespace engine {

/// A digest of what a graphic's picture is painted from, so that a frame can tell cheaply that none of it changed.
/// Two values that differ may, rarely, give one digest; a value that does not change always gives the same.
class LookDigest {
public:
    LookDigest& operator<<(std::uint64_t word) {
        Fold(static_cast<std::uint32_t>(word));
        Fold(static_cast<std::uint32_t>(word >> 32U));
        return *this;
    }
    LookDigest& operator<<(int value) { return *this << static_cast<std::uint64_t>(static_cast<std::int64_t>(value)); }
    LookDigest& operator<<(bool value) { return *this << static_cast<std::uint64_t>(value ? 1 : 0); }
    LookDigest& operator<<(float value) { return Fold(std::bit_cast<std::uint32_t>(value)); }
    LookDigest& operator<<(double value) { return *this << std::bit_cast<std::uint64_t>(value); }
    LookDigest& operator<<(Vec2 value) { return *this << value.x << value.y; }
    LookDigest& operator<<(Vec4 value) { return *this << value.x << value.y << value.z << value.w; }
    LookDigest& operator<<(const Color& value) { return *this << value.r << value.g << value.b << value.a; }
    LookDigest& operator<<(const void* address) { return *this << reinterpret_cast<std::uintptr_t>(address); }
    LookDigest& operator<<(std::string_view text) {
        *this << static_cast<std::uint64_t>(text.size());
        for (const char letter : text) _value = (_value ^ static_cast<unsigned char>(letter)) * kPrime;
        return *this;
    }
    template <class Enum>
        requires std::is_enum_v<Enum>
    LookDigest& operator<<(Enum value) {
        return *this << static_cast<int>(value);
    }

    std::uint64_t Value() const { return _value; }

private:
    static constexpr std::uint64_t kPrime = 0x100000001b3ULL;

    LookDigest& Fold(std::uint32_t word) {
        _value = (_value ^ word) * kPrime;
        return *this;
    }

    std::uint64_t _value = 0xcbf29ce484222325ULL;
};

}  // namespace engine
