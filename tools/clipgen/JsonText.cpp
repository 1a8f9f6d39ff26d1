/*
 * Turns a JSON value into readable text under a comment header and writes text to disk. write
 * recurses through the value, keeping whatever fits on one line and breaking up the rest, one
 * element per line. The header uses // lines, which plain JSON does not have, so a reader of the
 * result must accept comments.
 */
#include "tools/clipgen/JsonText.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace clipgen {
namespace {

constexpr std::size_t kLineWidth = 110;

void write(std::ostringstream& out, const nlohmann::ordered_json& v, int indent) {
    const std::string flat = v.dump();
    // Scalars stay on one line at any length. A compact text of 100 characters fits at indent 10
    // but is broken up at indent 12.
    if (!v.is_structured() || flat.size() + static_cast<std::size_t>(indent) <= kLineWidth) {
        // One line, with a space after separators for reading.
        std::string spaced;
        bool inString = false;
        for (std::size_t i = 0; i < flat.size(); ++i) {
            const char c = flat[i];
            if (c == '"' && (i == 0 || flat[i - 1] != '\\')) inString = !inString;
            spaced += c;
            if (!inString && (c == ',' || c == ':')) spaced += ' ';
        }
        out << spaced;
        return;
    }
    const std::string pad(static_cast<std::size_t>(indent + 2), ' ');
    const bool object = v.is_object();
    out << (object ? "{\n" : "[\n");
    std::size_t i = 0;
    for (auto it = v.begin(); it != v.end(); ++it, ++i) {
        out << pad;
        // Dumping the key as a JSON string adds the quotes and escapes it needs.
        if (object) out << nlohmann::ordered_json(it.key()).dump() << ": ";
        write(out, *it, indent + 2);
        out << (i + 1 < v.size() ? ",\n" : "\n");
    }
    out << std::string(static_cast<std::size_t>(indent), ' ') << (object ? "}" : "]");
}

}  // namespace

std::string jsonText(const nlohmann::ordered_json& value, const std::string& comment) {
    std::ostringstream out;
    std::istringstream lines(comment);
    for (std::string line; std::getline(lines, line);) out << "// " << line << "\n";
    write(out, value, 0);
    out << "\n";
    return out.str();
}

// Replaces an existing file. Missing directories are created first, since ofstream does not make
// them, and binary mode keeps "\n" unchanged on Windows.
void writeFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw std::runtime_error("cannot write " + path);
    file << text;
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace clipgen
