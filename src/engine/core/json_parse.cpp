/*
 * Reads JSON text into values by recursive descent, in one pass from front to back. A single
 * cursor is shared by all the methods: each starts at the first character of its piece and leaves
 * the cursor just behind it, so the caller goes on from there. Value looks at one character to
 * choose the method, and objects and arrays call it again for their contents. A failure throws at
 * once and takes its place from the cursor, so where the cursor stands at that moment matters.
 */
#include "engine/core/json.hpp"
#include "engine/core/utf8.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

// A parser of its own, reading straight into values. The general library's tree overflows the stack on deep nesting,
// is quadratic on large ordered objects and truncates integers silently; its event interface avoids all three, but
// reads a character at a time through several layers, and so took most of the time of every reply that was read.
// Unlike that library's, this parser takes a NUL for a character like any other: it does not end the text.

namespace engine {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// Room reserved for each object, so that small ones do not move their members again and again
// while growing.
constexpr std::size_t kUsualMembers = 8;

class Parser {
public:
    Parser(std::string_view text, Json::Comments comments)
        : _begin(text.data()),
          _at(text.data()),
          _end(text.data() + text.size()),
          _comments(comments == Json::Comments::Allow) {}

    Json Document() {
        if (Rest().starts_with(kByteOrderMark)) {
            _at += kByteOrderMark.size();
        } else if (_at != _end && *_at == kByteOrderMark.front()) {
            Fail();
        }
        Json value = Value();
        SkipSpace();
        // A second value or stray characters after the first are refused, as in "1 2" or "truex".
        if (_at != _end) Fail();
        return value;
    }

private:
    std::string_view Rest() const { return {_at, static_cast<std::size_t>(_end - _at)}; }

    /// Gives the place only: the text around it may hold a secret.
    [[noreturn]] void Fail() const {
        int line = 1;
        const char* lineStart = _begin;
        for (const char* c = _begin; c < _at; ++c) {
            if (*c == '\n') {
                ++line;
                lineStart = c + 1;
            }
        }
        throw JsonError("not valid JSON at line " + std::to_string(line) + ", column " +
                        std::to_string(_at - lineStart + 1));
    }

    void SkipSpace() {
        // Between the members of compact text there is nothing to skip.
        if (_at != _end && static_cast<unsigned char>(*_at) > ' ' && *_at != '/') return;
        // A loop, because blanks and comments may follow each other in any order. When comments
        // are refused, the slash stays where it is and the caller fails on it.
        while (_at != _end) {
            const char c = *_at;
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++_at;
            } else if (c == '/' && _comments) {
                SkipComment();
            } else {
                return;
            }
        }
    }

    void SkipComment() {
        const std::string_view rest = Rest();
        if (rest.starts_with("//")) {
            const std::size_t end = rest.find_first_of("\n\r");
            _at = end == std::string_view::npos ? _end : _at + end;
        } else if (rest.starts_with("/*")) {
            const std::size_t end = rest.find("*/", 2);
            if (end == std::string_view::npos) Fail();
            _at += end + 2;
        } else {
            Fail();
        }
    }

    void Expect(char c) {
        SkipSpace();
        if (_at == _end || *_at != c) Fail();
        ++_at;
    }

    /// Skips the blanks, then takes `c` if it comes next.
    bool Accept(char c) {
        SkipSpace();
        if (_at == _end || *_at != c) return false;
        ++_at;
        return true;
    }

    Json Value() {
        SkipSpace();
        if (_at == _end) Fail();
        switch (*_at) {
            case '{': return Object();
            case '[': return Array();
            case '"': return String();
            case 't': return Literal("true", true);
            case 'f': return Literal("false", false);
            case 'n': return Literal("null", Json());
            // Whatever starts no other value lands here too, and fails there for want of a digit.
            // That is also how the comma in "[1,]" is refused.
            default: return Number();
        }
    }

    Json Literal(std::string_view word, Json value) {
        if (!Rest().starts_with(word)) Fail();
        _at += word.size();
        return value;
    }

    void Open() {
        // Value, Object and Array call each other, so this bound limits the stack they use. With a
        // limit of 64, the 65th open bracket throws. Each Open is matched by a decrement at the
        // closing bracket, so siblings do not add up.
        if (++_depth > Json::kMaxDepth) throw JsonError("the JSON is nested too deeply");
        ++_at;
    }

    Json Object() {
        Open();
        Json::Object members;
        members.reserve(kUsualMembers);
        if (!Accept('}')) {
            do {
                SkipSpace();
                // Checked before String, which steps over the opening quote without looking. It
                // also refuses a comma right before the closing brace.
                if (_at == _end || *_at != '"') Fail();
                std::string key = String();
                Expect(':');
                // Repeated names are all kept, in the order of the text; choosing among them is
                // left to the lookup. The key is complete before Value runs, because String
                // returns a text of its own.
                members.push_back({std::move(key), Value()});
            } while (Accept(','));
            Expect('}');
        }
        --_depth;
        return members;
    }

    Json Array() {
        Open();
        Json::Array items;
        if (!Accept(']')) {
            do {
                items.push_back(Value());
            } while (Accept(','));
            Expect(']');
        }
        --_depth;
        return items;
    }

    static bool IsPlain(char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
    }

    std::string String() {
        ++_at;
        const char* run = _at;
        while (_at != _end && IsPlain(*_at)) ++_at;
        // Most texts hold nothing else.
        if (_at != _end && *_at == '"') {
            // The end stays on the closing quote, which is not part of the text, while the cursor
            // moves past it.
            const char* end = _at++;
            return {run, end};
        }

        // Keeps what the first scan has passed. For a\nb between quotes, that scan stops at the
        // backslash with "a"; the loop then adds the newline, the run "b", and returns at the
        // quote.
        std::string text(run, _at);
        for (;;) {
            // Plain characters go over in one piece.
            run = _at;
            while (_at != _end && IsPlain(*_at)) ++_at;
            text.append(run, _at);
            if (_at == _end) Fail();
            const auto c = static_cast<unsigned char>(*_at);
            if (c == '"') {
                ++_at;
                return text;
            }
            if (c == '\\') {
                Escape(text);
            } else if (c < 0x20) {
                // A bare control character, such as a line break inside the quotes, is not
                // allowed; it has to be escaped.
                Fail();
            } else {
                MultiByte(text);
            }
        }
    }

    void Escape(std::string& text) {
        if (++_at == _end) Fail();
        const char c = *_at++;
        switch (c) {
            case '"': text += '"'; break;
            case '\\': text += '\\'; break;
            case '/': text += '/'; break;
            case 'b': text += '\b'; break;
            case 'f': text += '\f'; break;
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case 't': text += '\t'; break;
            case 'u': CodePoint(text); break;
            // Steps back so that the error names the unknown letter, not the character after it.
            default: --_at; Fail();
        }
    }

    unsigned Hex4() {
        // Checked once for all four digits, so the loop can read without looking for the end.
        if (_end - _at < 4) Fail();
        unsigned value = 0;
        for (int i = 0; i < 4; ++i, ++_at) {
            const char c = *_at;
            value <<= 4;
            if (c >= '0' && c <= '9') {
                value |= static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                value |= static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                value |= static_cast<unsigned>(c - 'A' + 10);
            } else {
                Fail();
            }
        }
        return value;
    }

    // After "\u". A surrogate must come in a pair.
    void CodePoint(std::string& text) {
        unsigned code = Hex4();
        if (code >= 0xDC00 && code <= 0xDFFF) Fail();
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (!Rest().starts_with("\\u")) Fail();
            _at += 2;
            const unsigned low = Hex4();
            if (low < 0xDC00 || low > 0xDFFF) Fail();
            // Each half carries ten bits. For D83D and DE00: 0x3D shifted by ten is 0xF400, the
            // low half gives 0x200, and with 0x10000 the sum is 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        // Written as UTF-8 of one to four bytes, six bits in each byte after the first. 0xE9 takes
        // two: 0xC0 | 3 is 0xC3, and 0x80 | 0x29 is 0xA9.
        if (code < 0x80) {
            text += static_cast<char>(code);
        } else if (code < 0x800) {
            text += static_cast<char>(0xC0 | (code >> 6));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            text += static_cast<char>(0xE0 | (code >> 12));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            text += static_cast<char>(0xF0 | (code >> 18));
            text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    void MultiByte(std::string& text) {
        const Utf8Sequence character = ReadUtf8(Rest());
        if (!character.wellFormed) {
            // The cursor moves past the bad bytes first, so the error names the place right behind
            // them.
            _at += static_cast<std::ptrdiff_t>(character.length);
            Fail();
        }
        text.append(_at, character.length);
        _at += static_cast<std::ptrdiff_t>(character.length);
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // As strictly as the grammar has it: no leading zero, no bare point, no plus sign.
    Json Number() {
        const char* start = _at;
        if (_at != _end && *_at == '-') ++_at;
        if (_at == _end || !IsDigit(*_at)) Fail();
        // A zero ends the whole part. In "012" the number is 0, and the caller then fails on the
        // 1.
        if (*_at == '0') {
            ++_at;
        } else {
            while (_at != _end && IsDigit(*_at)) ++_at;
        }
        bool whole = true;
        if (_at != _end && *_at == '.') {
            whole = false;
            if (++_at == _end || !IsDigit(*_at)) Fail();
            while (_at != _end && IsDigit(*_at)) ++_at;
        }
        if (_at != _end && (*_at == 'e' || *_at == 'E')) {
            whole = false;
            if (++_at != _end && (*_at == '+' || *_at == '-')) ++_at;
            if (_at == _end || !IsDigit(*_at)) Fail();
            while (_at != _end && IsDigit(*_at)) ++_at;
        }
        if (whole) {
            std::int64_t integer = 0;
            // Too many digits for 64 bits is no error: 9223372036854775808 falls through and
            // becomes a double. A point or an exponent makes a double as well, even in 1e2.
            if (std::from_chars(start, _at, integer).ec == std::errc()) return integer;
        }
        double number = 0;
        if (std::from_chars(start, _at, number).ec == std::errc()) return number;
        // Too small for a double goes to zero, or nearly; too large is an error, since JSON has no infinity.
        const double outOfRange = std::strtod(std::string(start, _at).c_str(), nullptr);
        // from_chars reports both extremes alike, while strtod tells them apart: 1e999 gives
        // infinity and fails, 1e-999 gives 0. The copy supplies the terminating NUL that strtod
        // needs.
        if (!std::isfinite(outOfRange)) Fail();
        return outOfRange;
    }

    // The parser borrows the text, which must outlive it. The start is kept for counting lines on
    // failure.
    const char* _begin;
    const char* _at;
    const char* _end;
    bool _comments;
    int _depth = 0;
};

}  // namespace

// Each call has a parser of its own, so a depth left raised by an exception affects no later call.
Json Json::Parse(std::string_view text, Comments comments) { return Parser(text, comments).Document(); }

}  // namespace engine
