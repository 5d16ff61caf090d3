#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Text that is not JSON, or a value of another kind than was asked for.
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct JsonMember;

/// A JSON value. Objects keep their members in order, and whole numbers never pass through a double.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<JsonMember>;
    /// Deeper documents are refused, so nothing that walks a value can overflow the stack.
    static constexpr int kMaxDepth = 64;
    enum class Comments { Refuse, Allow };

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::int64_t value);
    template <std::integral T>
    Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    Json(double value);
    /// Keeps the short decimal form: 0.6f is written as 0.6.
    Json(float value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(Array items);
    Json(Object members);

    // Out of line, so that no user of this header instantiates the recursive variant's machinery.
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    /// Safe on any input; throws `JsonError`.
    static Json Parse(std::string_view text, Comments comments = Comments::Refuse);
    /// Compact text. Throws `JsonError` for a number that is not finite.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Object>(_value); }

    /// Each throws `JsonError` for another kind or a number out of range.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& Items() const;
    Array& Items();
    const Object& Members() const;
    Object& Members();

    /// The member, or null when it is absent or this is no object. Of repeated names the last holds.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// The member; throws `JsonError` when it is absent.
    const Json& At(std::string_view key) const;
    /// Adds or replaces a member, or appends an item. A null value first becomes an object or an array.
    Json& Set(std::string_view key, Json value);
    Json& Append(Json item);
    void Erase(std::string_view key);

    friend bool operator==(const Json& a, const Json& b);

private:
    template <class T>
    const T& Expect(std::string_view wanted) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

struct JsonMember {
    std::string key;
    Json value;

    friend bool operator==(const JsonMember&, const JsonMember&) = default;
};

}  // namespace engine
