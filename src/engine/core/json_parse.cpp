#include "engine/core/json.hpp"

#include <nlohmann/json.hpp>

#include <utility>

namespace engine {
namespace {

/// Builds a value from the parser's events. The library's own tree is not used: it overflows the stack on deep
/// nesting, is quadratic on large ordered objects and truncates integers silently.
class Builder {
public:
    Json Take() { return std::move(_root); }

    bool null() { return Add(Json()); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(std::int64_t value) { return Add(value); }
    bool number_unsigned(std::uint64_t value) {
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(double value, const std::string&) { return Add(value); }
    // Texts are copied: moving one would take the parser's buffer, which it then has to grow again.
    bool string(const std::string& value) { return Add(value); }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool start_object(std::size_t) {
        constexpr std::size_t kUsualMembers = 8;
        Json::Object members;
        members.reserve(kUsualMembers);
        return Open(std::move(members));
    }
    bool start_array(std::size_t) { return Open(Json::Array()); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(const std::string& name) {
        _open.back().Members().push_back({name, Json()});
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) {
        // Keep the position only: the rest quotes the input, which may hold a secret.
        std::string_view message = error.what();
        const std::size_t position = message.find("at line");
        if (position == std::string_view::npos) throw JsonError("not valid JSON");
        message.remove_prefix(position);
        throw JsonError("not valid JSON " + std::string(message.substr(0, message.find(':'))));
    }

private:
    bool Add(Json value) {
        if (_open.empty()) {
            _root = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back().Items().push_back(std::move(value));
        } else {
            _open.back().Members().back().value = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        if (std::ssize(_open) >= Json::kMaxDepth) throw JsonError("the JSON is nested too deeply");
        _open.push_back(std::move(container));
        return true;
    }

    bool Close() {
        Json container = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(container));
    }

    Json _root;
    std::vector<Json> _open;
};

}  // namespace

Json Json::Parse(std::string_view text, Comments comments) {
    Builder builder;
    nlohmann::json::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json, true,
                              comments == Comments::Allow);
    return builder.Take();
}

}  // namespace engine
