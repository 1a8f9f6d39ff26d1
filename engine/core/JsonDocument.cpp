#include "engine/core/JsonDocument.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <mutex>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/FileRead.h"
#include "engine/core/JsonTreeReader.h"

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

// The key of a node's child in the lookup table.
std::string childKey(std::uint32_t parent, std::string_view token) {
    std::string key = std::to_string(parent);
    key += '/';
    key += token;
    return key;
}

// Builds the value tree like the library's own DOM parser and records each value's position
// as a node under its parent, so that memory grows with the text and not with its depth.
class PositionRecorder : public nlohmann::json_sax<Json> {
public:
    PositionRecorder(Json& root, const std::size_t& furthest, const std::string& text,
                     std::vector<SourcePosition>& positions, std::unordered_map<std::string, std::uint32_t>& children)
        : root_(root), furthest_(furthest), text_(text), lines_(text), positions_(positions), children_(children) {}

    bool null() override { return add(Json(nullptr)); }
    bool boolean(bool v) override { return add(Json(v)); }
    bool number_integer(number_integer_t v) override { return add(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return add(Json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return add(Json(v)); }
    bool string(string_t& v) override { return add(Json(std::move(v))); }
    bool binary(binary_t& v) override { return add(Json::binary(std::move(v))); }

    bool start_object(std::size_t) override { return open(Json::object()); }
    bool key(string_t& k) override {
        auto& frame = stack_.back();
        frame.key = k;
        // The key's closing quote has just been read; step back to its opening quote.
        std::size_t end = furthest_;
        std::size_t start = end >= k.size() + 2 ? end - k.size() - 2 : 0;
        while (start > 0 && text_[start] != '"') --start;
        frame.keyNode = addNode(frame.node, escapePointerToken(k), lines_.at(start));
        return true;
    }
    bool end_object() override {
        stack_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return open(Json::array()); }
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
    bool tooDeep = false;

private:
    struct Frame {
        Json* value;
        std::uint32_t node;
        std::size_t nextIndex;
        std::string key;
        std::uint32_t keyNode;
    };

    std::uint32_t addNode(std::uint32_t parent, const std::string& token, SourcePosition at) {
        const auto id = static_cast<std::uint32_t>(positions_.size());
        positions_.push_back(at);
        children_.insert_or_assign(childKey(parent, token), id);
        return id;
    }

    SourcePosition lastRead() const { return lines_.at(furthest_ > 0 ? furthest_ - 1 : 0); }

    bool open(Json container) {
        if (stack_.size() >= JsonDocument::kMaxDepth) {
            tooDeep = true;
            errorOffset = furthest_ > 0 ? furthest_ - 1 : 0;
            return false;
        }
        const auto [slot, node] = place(std::move(container));
        stack_.push_back({slot, node, 0, {}, 0});
        return true;
    }

    // Puts a value where the parser is and returns it with its node.
    std::pair<Json*, std::uint32_t> place(Json value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            positions_.assign(1, lastRead());
            return {&root_, 0};
        }
        auto& frame = stack_.back();
        if (frame.value->is_array()) {
            const bool container = value.is_object() || value.is_array();
            const SourcePosition at = container ? lastRead() : lines_.at(tokenStart(text_, furthest_));
            const std::uint32_t node = addNode(frame.node, std::to_string(frame.nextIndex), at);
            frame.value->push_back(std::move(value));
            ++frame.nextIndex;
            return {&frame.value->back(), node};
        }
        auto& slot = (*frame.value)[frame.key];
        slot = std::move(value);
        return {&slot, frame.keyNode};
    }
    bool add(Json value) {
        place(std::move(value));
        return true;
    }

    Json& root_;
    const std::size_t& furthest_;
    const std::string& text_;
    LineTable lines_;
    std::vector<SourcePosition>& positions_;
    std::unordered_map<std::string, std::uint32_t>& children_;
    std::vector<Frame> stack_;
};

// Parses with every value's position recorded; throws the LoadError that names where the text
// goes wrong. Only run for a file that has an error to report.
void parseRecordingPositions(const std::string& text, const std::string& fileName, Json& root,
                             std::vector<SourcePosition>& positions,
                             std::unordered_map<std::string, std::uint32_t>& children) {
    std::size_t furthest = 0;
    PositionRecorder recorder(root, furthest, text, positions, children);
    CountingIterator first{text.data(), &furthest, text.data()};
    CountingIterator last{text.data() + text.size(), &furthest, text.data()};
    const bool ok = Json::sax_parse(first, last, &recorder, nlohmann::detail::input_format_t::json,
                                    /*strict=*/true, /*ignore_comments=*/true);
    if (ok) return;
    const LineTable lines(text);
    if (recorder.tooDeep)
        throw LoadError(fileName, lines.at(recorder.errorOffset), "",
                        "arrays and objects nested deeper than " + std::to_string(JsonDocument::kMaxDepth) + " levels");
    std::string message = recorder.errorMessage;
    // Drop the library's own "[json.exception.parse_error.101] parse error at line 3, column 4:" prefix.
    if (auto colon = message.find(": "); colon != std::string::npos && message.starts_with("[json"))
        message = message.substr(colon + 2);
    throw LoadError(fileName, lines.at(recorder.errorOffset), "", "malformed JSON: " + message);
}

}  // namespace

// Each recorded value is a node holding its position; a node is found by its parent node and
// its pointer token ("<parent>/<token>"). Node 0 is the root.
struct JsonDocument::SourceMap {
    explicit SourceMap(std::string t) : text(std::move(t)) {}

    const std::string text;
    std::once_flag recorded;
    std::vector<SourcePosition> positions;
    std::unordered_map<std::string, std::uint32_t> children;
};

JsonDocument JsonDocument::parse(std::string text, std::string fileName) {
    JsonDocument doc;
    doc.fileName_ = std::move(fileName);
    if (!JsonTreeReader(text, kMaxDepth).read(doc.root_)) {
        // The slow pass finds the place and the library's words for what is wrong there.
        doc.root_ = Json();
        std::vector<SourcePosition> positions;
        std::unordered_map<std::string, std::uint32_t> children;
        parseRecordingPositions(text, doc.fileName_, doc.root_, positions, children);
    }
    doc.source_ = std::make_shared<SourceMap>(std::move(text));
    return doc;
}

JsonDocument JsonDocument::load(const std::filesystem::path& path, const std::string& displayName) {
    std::string problem;
    std::optional<std::string> text = readWholeFile(path, kMaxFileBytes, problem);
    if (!text) throw LoadError(displayName, {}, "", problem == kFileNotFound ? "cannot open file" : problem);
    return parse(std::move(*text), displayName);
}

JsonDocument JsonDocument::fromValue(Json root, std::string fileName) {
    JsonDocument doc;
    doc.root_ = std::move(root);
    doc.fileName_ = std::move(fileName);
    return doc;
}

SourcePosition JsonDocument::positionOf(const std::string& pointer) const {
    if (!source_) return {};
    SourceMap& map = *source_;
    std::call_once(map.recorded, [&] {
        Json scratch;
        parseRecordingPositions(map.text, fileName_, scratch, map.positions, map.children);
    });
    if (map.positions.empty()) return {};
    // Down from the root one token at a time; the deepest node found is the nearest known parent.
    std::uint32_t node = 0;
    std::size_t at = 0;
    while (at < pointer.size() && pointer[at] == '/') {
        const std::size_t next = std::min(pointer.find('/', at + 1), pointer.size());
        const auto found = map.children.find(childKey(node, std::string_view(pointer).substr(at + 1, next - at - 1)));
        if (found == map.children.end()) break;
        node = found->second;
        at = next;
    }
    return map.positions[node];
}

void JsonDocument::fail(const std::string& pointer, const std::string& field, const std::string& message) const {
    throw LoadError(fileName_, positionOf(pointer), field, message);
}

}  // namespace engine
