#pragma once
// Linked shader programs kept on disk as the driver's own binaries, so that a later start
// loads them instead of compiling. Only where the driver offers a binary format (on Mesa
// that is when its own shader cache is on); a binary the driver refuses (a new driver, a
// damaged file) is compiled again and replaced. Without a folder nothing is kept.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/render/Gl.h"

namespace engine {

class ShaderProgramCache {
public:
    struct Stats {
        int loaded = 0;    // programs taken from disk
        int compiled = 0;  // programs compiled from their sources
        double milliseconds = 0.0;  // spent on both
    };

    // Where the process keeps its programs (made when first written); empty: nowhere.
    static void useFolder(std::filesystem::path folder);
    static const std::filesystem::path& folder();

    // Fills `program` from disk when a binary of exactly these sources is there and the
    // driver takes it; otherwise runs `compileAndLink` (which throws on a bad shader) and
    // keeps the result for the next start.
    static void build(GLuint program, std::string_view vertexSource, std::string_view fragmentSource,
                      const std::function<void()>& compileAndLink);

    static const Stats& stats();

private:
    static bool driverOffersBinaries();
    static std::filesystem::path fileFor(std::string_view vertexSource, std::string_view fragmentSource);
    static bool load(GLuint program, const std::filesystem::path& file);
    static void store(GLuint program, const std::filesystem::path& file);
};

}  // namespace engine
