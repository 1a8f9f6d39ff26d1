/*
 * Composes the what() text of a load failure and keeps its parts for callers to query.
 */
#include "engine/core/LoadError.h"

namespace engine {
namespace {
std::string describe(const std::string& file, SourcePosition where, const std::string& field,
                     const std::string& message) {
    std::string text = file;
    if (where.line > 0) text += ":" + std::to_string(where.line) + ":" + std::to_string(where.column);
    text += ": ";
    if (!field.empty()) text += "field '" + field + "': ";
    return text + message;
}
}  // namespace

// The base is initialised before the members, so describe reads file and field before they are
// moved from.
LoadError::LoadError(std::string file, SourcePosition where, std::string field, const std::string& message)
    : std::runtime_error(describe(file, where, field, message)),
      file_(std::move(file)),
      where_(where),
      field_(std::move(field)) {}

}  // namespace engine
