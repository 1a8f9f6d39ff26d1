#pragma once
// A data file that cannot be used: names the file, the line and column, and the field.
#include <stdexcept>
#include <string>

namespace engine {

struct SourcePosition {
    int line = 0;    // 1-based; 0 when unknown
    int column = 0;  // 1-based
};

class LoadError : public std::runtime_error {
public:
    LoadError(std::string file, SourcePosition where, std::string field, const std::string& message);

    const std::string& file() const { return file_; }
    SourcePosition where() const { return where_; }
    const std::string& field() const { return field_; }

private:
    std::string file_;
    SourcePosition where_;
    std::string field_;
};

}  // namespace engine
