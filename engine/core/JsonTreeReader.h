#pragma once
// The quick pass over a data file's text: JSON with comments read straight into a value tree,
// without positions and without words for what is wrong. It accepts exactly the files the
// JSON library accepts (comments on, the nesting limit on top) and builds the same values;
// when it says no, JsonDocument reads the text again with the library to name the place.
#include <cstddef>
#include <string_view>

#include "engine/core/Json.h"

namespace engine {

class JsonTreeReader {
public:
    JsonTreeReader(std::string_view text, std::size_t maxDepth);

    // False when the text is not one JSON value (with comments and white space around it) or
    // nests arrays and objects deeper than maxDepth; `out` is then left in no useful state.
    bool read(Json& out);

private:
    bool value(Json& out, std::size_t depth);
    bool object(Json& out, std::size_t depth);
    bool array(Json& out, std::size_t depth);
    bool string(std::string& out);
    bool escaped(std::string& out);
    bool number(Json& out);
    bool literal(std::string_view word);
    // Skips white space and comments; false on a comment that is not closed or not a comment.
    bool skipSpace();

    const char* at_;
    const char* end_;
    std::size_t maxDepth_;
};

}  // namespace engine
