/*
 * Turns JSON text, with comments allowed between tokens, into a Json tree by recursive descent.
 * One cursor, at_, is shared by all the reading methods: each starts on the first character of its
 * token and, on success, leaves the cursor just past it. The first problem makes every level
 * return false with no message and possibly a half-filled tree, so JsonDocument::parse then
 * discards the result and runs its slower pass to word the error. The cursor is not rewound, so a
 * reader serves for one read.
 */
#include "engine/core/JsonTreeReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Gives -1 for anything that is not a hex digit, which the caller must test before using the
// value.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Splits the code point into groups of six bits behind a lead byte that tells the length: 0x20AC
// becomes E2 82 AC. The caller passes no lone surrogate and nothing above 0x10FFFF, so neither is
// checked here.
void appendUtf8(std::string& out, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

// The length of the well-formed UTF-8 sequence at `at` (RFC 3629: no overlong forms, no
// surrogates, nothing past U+10FFFF), or 0.
std::size_t utf8Length(const unsigned char* at, const unsigned char* end) {
    const unsigned char lead = at[0];
    std::size_t length = 0;
    // Only the second byte's range depends on the lead byte. Raising the low bound after E0 and F0
    // shuts out overlong forms, lowering the high bound after ED shuts out surrogates, and after
    // F4 it stops at U+10FFFF. Leads C0 and C1 could only begin overlong forms and match no
    // branch.
    unsigned char secondLow = 0x80, secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondLow = 0xA0;
        if (lead == 0xED) secondHigh = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondLow = 0x90;
        if (lead == 0xF4) secondHigh = 0x8F;
    } else {
        return 0;
    }
    // Must come before at[1] is looked at: a sequence cut off by the end of the text would
    // otherwise be read past `end`.
    if (static_cast<std::size_t>(end - at) < length) return 0;
    if (at[1] < secondLow || at[1] > secondHigh) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (at[i] < 0x80 || at[i] > 0xBF) return 0;
    return length;
}

}  // namespace

// Keeps pointers into `text` rather than a copy, so the text must outlive the reader.
JsonTreeReader::JsonTreeReader(std::string_view text, std::size_t maxDepth)
    : at_(text.data()), end_(text.data() + text.size()), maxDepth_(maxDepth) {}

bool JsonTreeReader::read(Json& out) {
    // A byte-order mark may open the text; a part of one may not.
    if (at_ != end_ && static_cast<unsigned char>(*at_) == 0xEF) {
        if (end_ - at_ < 3 || static_cast<unsigned char>(at_[1]) != 0xBB || static_cast<unsigned char>(at_[2]) != 0xBF)
            return false;
        at_ += 3;
    }
    if (!skipSpace() || !value(out, 0) || !skipSpace()) return false;
    // The library reads a zero byte as the end of the text (as in a C string), and so do we.
    return at_ == end_ || *at_ == '\0';
}

// False means a malformed or unclosed comment, or a stray slash. Reaching the end of the text
// counts as success, so callers check at_ against end_ themselves before reading on.
bool JsonTreeReader::skipSpace() {
    while (at_ != end_) {
        const char c = *at_;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++at_;
            continue;
        }
        if (c != '/') return true;
        if (end_ - at_ < 2) return false;
        if (at_[1] == '/') {
            // To the end of the line; the zero byte ends it too.
            at_ += 2;
            while (at_ != end_ && *at_ != '\n' && *at_ != '\r' && *at_ != '\0') ++at_;
            if (at_ != end_) ++at_;
        } else if (at_[1] == '*') {
            // Both opening characters are passed first, so that the opening star cannot also serve
            // as the closing one: slash, star, slash is still an open comment.
            at_ += 2;
            while (true) {
                if (at_ == end_ || *at_ == '\0') return false;
                if (*at_ == '*' && end_ - at_ >= 2 && at_[1] == '/') break;
                ++at_;
            }
            at_ += 2;
        } else {
            return false;
        }
    }
    return true;
}

// Containers get depth + 1 and scalars do not count. The root is read at depth 0, so an outermost
// array is level 1 and exactly maxDepth_ nested levels are accepted.
bool JsonTreeReader::value(Json& out, std::size_t depth) {
    if (at_ == end_) return false;
    switch (*at_) {
        case '{': return object(out, depth + 1);
        case '[': return array(out, depth + 1);
        case '"': {
            std::string text;
            if (!string(text)) return false;
            out = std::move(text);
            return true;
        }
        case 't': out = true; return literal("true");
        case 'f': out = false; return literal("false");
        case 'n': out = nullptr; return literal("null");
        // Also takes every character that can start no value, such as a closing bracket after a
        // trailing comma; number() refuses those.
        default: return number(out);
    }
}

bool JsonTreeReader::object(Json& out, std::size_t depth) {
    // Checked before going any deeper, since each level of nesting uses a level of the call stack.
    if (depth > maxDepth_) return false;
    ++at_;
    // A fresh object drops whatever the slot held, so a repeated key replaces its earlier object
    // instead of merging with it.
    out = Json::object();
    auto& members = out.get_ref<Json::object_t&>();
    if (!skipSpace()) return false;
    if (at_ != end_ && *at_ == '}') {
        ++at_;
        return true;
    }
    while (true) {
        // Reached at the start and after each comma, so a trailing comma fails here: a closing
        // brace is not a quote.
        if (at_ == end_ || *at_ != '"') return false;
        std::string key;
        if (!string(key) || !skipSpace() || at_ == end_ || *at_ != ':') return false;
        ++at_;
        // A key given twice keeps its last value, as the library's own reader does.
        if (!skipSpace() || !value(members[std::move(key)], depth) || !skipSpace() || at_ == end_) return false;
        if (*at_ == '}') {
            ++at_;
            return true;
        }
        if (*at_ != ',') return false;
        ++at_;
        if (!skipSpace()) return false;
    }
}

bool JsonTreeReader::array(Json& out, std::size_t depth) {
    if (depth > maxDepth_) return false;
    ++at_;
    out = Json::array();
    auto& items = out.get_ref<Json::array_t&>();
    // Most arrays in our files are vectors and colours: room for those at once.
    items.reserve(4);
    if (!skipSpace()) return false;
    if (at_ != end_ && *at_ == ']') {
        ++at_;
        return true;
    }
    while (true) {
        // The element is added first and filled in place, which spares a move. The reference stays
        // valid because nested calls grow their own arrays, not this one.
        items.emplace_back();
        if (!value(items.back(), depth) || !skipSpace() || at_ == end_) return false;
        if (*at_ == ']') {
            ++at_;
            return true;
        }
        if (*at_ != ',') return false;
        ++at_;
        if (!skipSpace()) return false;
    }
}

bool JsonTreeReader::string(std::string& out) {
    ++at_;
    // Most strings are plain ASCII without escapes: taken in one piece.
    const char* start = at_;
    while (at_ != end_) {
        const auto c = static_cast<unsigned char>(*at_);
        if (c == '"') {
            out.assign(start, at_);
            ++at_;
            return true;
        }
        // An escape, a control character or a non-ASCII byte leaves the quick loop without being
        // consumed.
        if (c == '\\' || c < 0x20 || c >= 0x80) break;
        ++at_;
    }
    // Keeps the plain part already scanned; the loop below goes on from the same byte.
    out.assign(start, at_);
    while (at_ != end_) {
        const auto c = static_cast<unsigned char>(*at_);
        if (c == '"') {
            ++at_;
            return true;
        }
        if (c == '\\') {
            if (!escaped(out)) return false;
        } else if (c < 0x20) {
            return false;  // control characters must be escaped
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++at_;
        } else {
            const auto* bytes = reinterpret_cast<const unsigned char*>(at_);
            const std::size_t length = utf8Length(bytes, reinterpret_cast<const unsigned char*>(end_));
            if (length == 0) return false;
            out.append(at_, length);
            at_ += length;
        }
    }
    return false;  // no closing quote
}

// Starts on the backslash and appends the decoded character to `out`.
bool JsonTreeReader::escaped(std::string& out) {
    ++at_;
    if (at_ == end_) return false;
    const char c = *at_++;
    switch (c) {
        case '"': out += '"'; return true;
        case '\\': out += '\\'; return true;
        case '/': out += '/'; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        default: return false;
    }
    // Reads four hex digits, and moves the cursor only when all four are valid.
    const auto hex4 = [this](std::uint32_t& unit) {
        if (end_ - at_ < 4) return false;
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hexValue(at_[i]);
            if (digit < 0) return false;
            unit = unit * 16 + static_cast<std::uint32_t>(digit);
        }
        at_ += 4;
        return true;
    };
    std::uint32_t unit = 0;
    if (!hex4(unit)) return false;
    if (unit >= 0xDC00 && unit <= 0xDFFF) return false;  // a second half without its first
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        // The first half of a pair: the second must follow at once.
        if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') return false;
        at_ += 2;
        std::uint32_t low = 0;
        if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
        // Each half carries ten bits, offset by 0x10000. For D83D DE00: 0x3D shifted left by ten
        // is 0xF400, plus 0x10000 plus 0x200 gives 0x1F600.
        unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
    }
    appendUtf8(out, unit);
    return true;
}

// Checks the JSON grammar by hand first, since the conversion functions accept forms JSON does
// not, then converts exactly the characters scanned.
bool JsonTreeReader::number(Json& out) {
    const char* start = at_;
    const bool negative = *at_ == '-';
    if (negative) ++at_;
    if (at_ == end_) return false;
    // Nothing may follow a leading zero in the whole part: for 012 the scan stops after 0, and the
    // caller then fails on the 1.
    if (*at_ == '0') {
        ++at_;
    } else if (*at_ >= '1' && *at_ <= '9') {
        while (at_ != end_ && isDigit(*at_)) ++at_;
    } else {
        return false;
    }
    bool integral = true;
    if (at_ != end_ && *at_ == '.') {
        ++at_;
        if (at_ == end_ || !isDigit(*at_)) return false;
        while (at_ != end_ && isDigit(*at_)) ++at_;
        integral = false;
    }
    if (at_ != end_ && (*at_ == 'e' || *at_ == 'E')) {
        ++at_;
        if (at_ != end_ && (*at_ == '+' || *at_ == '-')) ++at_;
        if (at_ == end_ || !isDigit(*at_)) return false;
        while (at_ != end_ && isDigit(*at_)) ++at_;
        integral = false;
    }
    // Whole numbers are kept as integers while they fit (signed when negative), as the
    // library keeps them; beyond that they become floating point.
    if (integral) {
        if (negative) {
            Json::number_integer_t v = 0;
            if (std::from_chars(start, at_, v).ec == std::errc()) {
                out = v;
                return true;
            }
        } else {
            Json::number_unsigned_t v = 0;
            // 18446744073709551615 still fits here; one more is out of range and falls through to
            // the floating-point conversion below.
            if (std::from_chars(start, at_, v).ec == std::errc()) {
                out = v;
                return true;
            }
        }
    }
    double v = 0;
    if (std::from_chars(start, at_, v).ec != std::errc()) {
        // Out of range: the C library's answer (infinity, or the nearest tiny value) decides.
        const std::string token(start, at_);
        // strtod needs a terminated string, hence the copy.
        v = std::strtod(token.c_str(), nullptr);
    }
    // JSON has no infinity, so 1e400 is refused, while 1e-400 comes out as zero or a tiny value
    // and is kept.
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

// Does not look at what follows the word: "truex" matches here, and the caller then fails on the
// x.
bool JsonTreeReader::literal(std::string_view word) {
    if (static_cast<std::size_t>(end_ - at_) < word.size() || std::memcmp(at_, word.data(), word.size()) != 0)
        return false;
    at_ += word.size();
    return true;
}

}  // namespace engine
