#include "engine/core/JsonDocument.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace engine {
namespace {

// Walks the text for the parser and remembers how far it has read, which is where the
// token that a SAX event reports has just ended.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at = nullptr;
    std::size_t* furthest = nullptr;
    const char* begin = nullptr;

    reference operator*() const { return *at; }
    CountingIterator& operator++() {
        ++at;
        const auto offset = static_cast<std::size_t>(at - begin);
        if (offset > *furthest) *furthest = offset;
        return *this;
    }
    CountingIterator operator++(int) {
        auto copy = *this;
        ++*this;
        return copy;
    }
    bool operator==(const CountingIterator& o) const { return at == o.at; }
    bool operator!=(const CountingIterator& o) const { return at != o.at; }
};

class LineTable {
public:
    explicit LineTable(const std::string& text) {
        starts_.push_back(0);
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') starts_.push_back(i + 1);
    }
    SourcePosition at(std::size_t offset) const {
        auto it = std::upper_bound(starts_.begin(), starts_.end(), offset);
        const auto line = static_cast<std::size_t>(it - starts_.begin());
        return {static_cast<int>(line), static_cast<int>(offset - starts_[line - 1] + 1)};
    }

private:
    std::vector<std::size_t> starts_;
};

std::string escapePointerToken(const std::string& token) {
    std::string out;
    for (char c : token) {
        if (c == '~') out += "~0";
        else if (c == '/') out += "~1";
        else out += c;
    }
    return out;
}

// Builds the value tree like the library's own DOM parser and records positions by pointer.
// Where the scalar token that ends before `end` begins (the parser may have read one past it).
std::size_t tokenStart(const std::string& text, std::size_t end) {
    if (end == 0) return 0;
    std::size_t i = std::min(end, text.size()) - 1;
    auto isDelimiter = [](char c) { return c == ',' || c == ']' || c == '}' || c == ':' || std::isspace(static_cast<unsigned char>(c)); };
    while (i > 0 && isDelimiter(text[i])) --i;
    if (text[i] == '"') {
        // Back to the opening quote, skipping escaped quotes.
        std::size_t j = i;
        while (j > 0) {
            --j;
            if (text[j] == '"' && (j == 0 || text[j - 1] != '\\')) return j;
        }
        return 0;
    }
    while (i > 0 && !isDelimiter(text[i - 1]) && text[i - 1] != '[' && text[i - 1] != '{') --i;
    return i;
}

class PositionRecorder : public nlohmann::json_sax<Json> {
public:
    PositionRecorder(Json& root, const std::size_t& furthest, const std::string& text,
                     std::unordered_map<std::string, SourcePosition>& positions)
        : root_(root), furthest_(furthest), text_(text), lines_(text), positions_(positions) {}

    bool null() override { return add(Json(nullptr)); }
    bool boolean(bool v) override { return add(Json(v)); }
    bool number_integer(number_integer_t v) override { return add(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return add(Json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return add(Json(v)); }
    bool string(string_t& v) override { return add(Json(std::move(v))); }
    bool binary(binary_t& v) override { return add(Json::binary(std::move(v))); }

    bool start_object(std::size_t) override {
        std::string pointer = path();
        Json* slot = place(Json::object());
        stack_.push_back({slot, std::move(pointer), 0, {}});
        return true;
    }
    bool key(string_t& k) override {
        auto& frame = stack_.back();
        frame.key = k;
        // The key's closing quote has just been read; step back to its opening quote.
        std::size_t end = furthest_;
        std::size_t start = end >= k.size() + 2 ? end - k.size() - 2 : 0;
        while (start > 0 && text_[start] != '"') --start;
        positions_[frame.pointer + "/" + escapePointerToken(k)] = lines_.at(start);
        return true;
    }
    bool end_object() override {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        std::string pointer = path();
        Json* slot = place(Json::array());
        stack_.push_back({slot, std::move(pointer), 0, {}});
        return true;
    }
    bool end_array() override {
        stack_.pop_back();
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
        errorOffset = position > 0 ? position - 1 : 0;
        errorMessage = ex.what();
        return false;
    }

    std::size_t errorOffset = 0;
    std::string errorMessage;

private:
    struct Frame {
        Json* value;
        std::string pointer;
        std::size_t nextIndex;
        std::string key;
    };

    // The pointer of the value about to be placed.
    std::string path() const {
        if (stack_.empty()) return "";
        const auto& frame = stack_.back();
        if (frame.value->is_array()) return frame.pointer + "/" + std::to_string(frame.nextIndex);
        return frame.pointer + "/" + escapePointerToken(frame.key);
    }

    Json* place(Json value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            positions_[""] = lines_.at(furthest_ > 0 ? furthest_ - 1 : 0);
            return &root_;
        }
        auto& frame = stack_.back();
        if (frame.value->is_array()) {
            const std::string pointer = path();
            const bool container = value.is_object() || value.is_array();
            positions_[pointer] = lines_.at(container ? (furthest_ > 0 ? furthest_ - 1 : 0) : tokenStart(text_, furthest_));
            frame.value->push_back(std::move(value));
            ++frame.nextIndex;
            return &frame.value->back();
        }
        auto& slot = (*frame.value)[frame.key];
        slot = std::move(value);
        return &slot;
    }
    bool add(Json value) {
        place(std::move(value));
        return true;
    }

    Json& root_;
    const std::size_t& furthest_;
    const std::string& text_;
    LineTable lines_;
    std::unordered_map<std::string, SourcePosition>& positions_;
    std::vector<Frame> stack_;
};

}  // namespace

JsonDocument JsonDocument::parse(std::string text, std::string fileName) {
    JsonDocument doc;
    doc.fileName_ = std::move(fileName);
    std::size_t furthest = 0;
    PositionRecorder recorder(doc.root_, furthest, text, doc.positions_);
    CountingIterator first{text.data(), &furthest, text.data()};
    CountingIterator last{text.data() + text.size(), &furthest, text.data()};
    const bool ok = Json::sax_parse(first, last, &recorder, nlohmann::detail::input_format_t::json,
                                    /*strict=*/true, /*ignore_comments=*/true);
    if (!ok) {
        const LineTable lines(text);
        std::string message = recorder.errorMessage;
        // Drop the library's own "[json.exception.parse_error.101] parse error at line 3, column 4:" prefix.
        if (auto colon = message.find(": "); colon != std::string::npos && message.starts_with("[json"))
            message = message.substr(colon + 2);
        throw LoadError(doc.fileName_, lines.at(recorder.errorOffset), "", "malformed JSON: " + message);
    }
    return doc;
}

JsonDocument JsonDocument::load(const std::filesystem::path& path, const std::string& displayName) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw LoadError(displayName, {}, "", "cannot open file");
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return parse(buffer.str(), displayName);
}

SourcePosition JsonDocument::positionOf(const std::string& pointer) const {
    std::string p = pointer;
    while (true) {
        if (auto it = positions_.find(p); it != positions_.end()) return it->second;
        if (p.empty()) return {};
        auto slash = p.rfind('/');
        p = slash == std::string::npos ? std::string() : p.substr(0, slash);
    }
}

void JsonDocument::fail(const std::string& pointer, const std::string& field, const std::string& message) const {
    throw LoadError(fileName_, positionOf(pointer), field, message);
}

}  // namespace engine
