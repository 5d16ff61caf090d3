/*
 * Works out a formula while reading it, without building a tree. A sum is made of products, a
 * product of factors, and a factor may be a bracketed sum, so `*` and `/` bind tighter than `+`
 * and `-`. Every method takes what it understands from the front of `_rest` and leaves the
 * remainder to its caller.
 */
#include "engine/core/arithmetic.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// Bounds the recursion, and with it the stack.
constexpr int kDeepestNesting = 32;

class Calculator {
public:
    Calculator(std::string_view formula, const Json& values) : _formula(formula), _rest(formula), _values(values) {}

    double Result() {
        const double result = Sum(0);
        // In "2 3" the sum ends after the 2, and the 3 is left over. Spaces at the end are already
        // skipped by the search for another sign.
        if (!_rest.empty()) Fail("it goes on after its end");
        // Division by zero is not stopped where it happens: 1/0 arrives here as infinity.
        if (!std::isfinite(result)) Fail("the result is not a number");
        return result;
    }

private:
    double Sum(int depth) {
        double sum = Product(depth);
        while (const char sign = TakeOneOf("+-")) sum += sign == '+' ? Product(depth) : -Product(depth);
        return sum;
    }

    // Works from left to right, as `Sum` does: 8/4*2 is 4, not 1.
    double Product(int depth) {
        double product = Factor(depth);
        while (const char sign = TakeOneOf("*/")) {
            const double factor = Factor(depth);
            product = sign == '*' ? product * factor : product / factor;
        }
        return product;
    }

    double Factor(int depth) {
        if (depth > kDeepestNesting) Fail("it is nested too deeply");
        // A minus counts as nesting too, because a row of them recurses just as brackets do.
        if (TakeOneOf("-") != 0) return -Factor(depth + 1);
        if (TakeOneOf("(") != 0) {
            const double inner = Sum(depth + 1);
            if (TakeOneOf(")") == 0) Fail("a bracket is not closed");
            return inner;
        }
        return Operand();
    }

    double Operand() {
        // The word ends at any sign, so 1e3 is a number, but 1e-3 is cut to "1e" and refused.
        const auto* end = std::ranges::find_if_not(
            _rest, [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '.'; });
        const std::string_view word(_rest.begin(), end);
        _rest.remove_prefix(word.size());
        // Names come before numbers, so a value whose name looks like a number wins.
        if (const Json* value = _values.Find(word)) return value->AsDouble();

        double number = 0;
        const auto [stop, error] = std::from_chars(word.begin(), word.end(), number);
        // The whole word must be a number, so "2x" fails, as does the empty word after the sign in
        // "2+".
        if (error != std::errc() || stop != word.end()) Fail(fmt::format("\"{}\" is no number or parameter", word));
        return number;
    }

    /// Skips spaces, then takes the next character if it is one of these; else gives 0.
    char TakeOneOf(std::string_view characters) {
        while (_rest.starts_with(' ')) _rest.remove_prefix(1);
        if (_rest.empty() || characters.find(_rest.front()) == std::string_view::npos) return 0;
        const char taken = _rest.front();
        _rest.remove_prefix(1);
        return taken;
    }

    [[noreturn]] void Fail(std::string_view why) const {
        throw JsonError(fmt::format("the formula \"{}\": {}", _formula, why));
    }

    std::string_view _formula;
    std::string_view _rest;
    const Json& _values;
};

}  // namespace

double Evaluate(std::string_view formula, const Json& values) { return Calculator(formula, values).Result(); }

}  // namespace engine
