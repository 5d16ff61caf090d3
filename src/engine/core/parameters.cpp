/*
 * Settles the parameter values first, then walks the document and replaces its strings in place.
 * Defaults are filled in order against the values settled so far, so each sees only earlier names.
 * Arguments are taken as given, without being filled.
 */
#include "engine/core/parameters.hpp"

#include "engine/core/arithmetic.hpp"

#include <fmt/core.h>

#include <cctype>
#include <cmath>
#include <limits>

namespace engine {
namespace {

bool IsNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

/// A whole result stays whole, so that it can be a count.
Json FillFormula(std::string_view formula, const Json& values) {
    const double result = Evaluate(formula, values);
    // 3.0 becomes the int 3, while 3.5, NaN, infinities and anything beyond int's range stay
    // doubles.
    const bool whole = result == std::trunc(result) && std::abs(result) <= std::numeric_limits<int>::max();
    return whole ? Json(static_cast<int>(result)) : Json(result);
}

Json FillText(std::string_view text, const Json& values) {
    if (text.starts_with("$(")) return FillFormula(text.substr(1), values);
    std::string filled;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] != '$') {
            filled += text[at++];
            continue;
        }
        const bool braced = text.substr(at).starts_with("${");
        const std::size_t nameStart = at + (braced ? 2 : 1);
        std::size_t nameEnd = nameStart;
        while (nameEnd < text.size() && IsNameCharacter(text[nameEnd])) ++nameEnd;
        const Json* value = values.Find(text.substr(nameStart, nameEnd - nameStart));
        if (value == nullptr) {
            // An unknown name is no error: the dollar sign stays as text and the scan goes on
            // behind it.
            filled += text[at++];
            continue;
        }
        const std::size_t end = nameEnd + (braced ? 1 : 0);
        // "$w" ends at 2, its full length, so a number stays a number. In "${icon}.svg" the end is
        // 7 of 11, so the value is spliced as text.
        if (at == 0 && end >= text.size()) return *value;
        filled += value->IsString() ? value->AsString() : value->Dump();
        // Moving past the name means that a dollar sign inside the inserted value is not expanded.
        at = end;
    }
    return filled;
}

void Fill(Json& node, const Json& values) {
    if (node.IsString()) {
        if (node.AsString().find('$') != std::string::npos) node = FillText(node.AsString(), values);
    } else if (node.IsArray()) {
        for (Json& item : node.Items()) Fill(item, values);
    } else if (node.IsObject()) {
        for (JsonMember& member : node.Members()) Fill(member.value, values);
    }
}

}  // namespace

Json Substitute(Json document, const Json& arguments) {
    Json values = Json::Object();
    if (const Json* parameters = document.Find("parameters")) {
        for (auto [name, value] : parameters->Members()) {
            Fill(value, values);
            const Json* given = arguments.Find(name);
            // With defaults w = 2 and h = "$(w * 2)", passing w = 3 makes h 6.
            values.Set(name, given != nullptr ? *given : value);
        }
        document.Erase("parameters");
    }
    if (!arguments.IsNull()) {
        for (const JsonMember& argument : arguments.Members()) {
            if (values.Find(argument.key) == nullptr) {
                throw JsonError(fmt::format("there is no parameter \"{}\"", argument.key));
            }
        }
    }
    // Without parameters the document is left as it is, formulas included.
    if (!values.Members().empty()) Fill(document, values);
    return document;
}

}  // namespace engine
