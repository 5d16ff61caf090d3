#pragma once

#include "engine/core/math.hpp"

#include <string>
#include <string_view>

namespace playtest {

/// The words of a command line, taken from the left. A missing or malformed one throws `std::invalid_argument`.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }
    /// How many words are left.
    int Count() const;

    std::string Word();
    double Number();
    /// A number that is not negative.
    double Seconds();
    int Whole(int min, int max);
    engine::Vec2 Point();
    /// All that is left, with its inner spaces.
    std::string Rest();

private:
    std::string_view _rest;
};

}  // namespace playtest
