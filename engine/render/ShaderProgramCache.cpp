/*
 * Spares a start the compiling of shaders by keeping linked programs on disk. build() names a file
 * from the driver's strings and both sources, tries to load it, and on any miss runs the caller's
 * callback and stores the result under that same name. The folder, the counters and the answer
 * about driver support live in one process-wide state without a lock. Failed reads and failed file
 * writes cost only a compile; errors from the callback pass through to the caller.
 */
#include "engine/render/ShaderProgramCache.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct CacheState {
    std::filesystem::path folder;
    ShaderProgramCache::Stats stats;
    // Below 0 until the driver is asked, then 0 for no or 1 for yes.
    int offersBinaries = -1;  // not asked yet
};

CacheState& state() {
    static CacheState s;
    return s;
}

// The file starts with a mark and the layout's version, then the driver's format and the size.
constexpr char kMagic[4] = {'K', 'A', 'P', 'B'};
constexpr std::uint32_t kLayout = 1;
// A program binary larger than this is not one of ours.
constexpr std::uint32_t kMaxBinaryBytes = 16u << 20;

// Written and read back as raw memory, in the machine's own byte order. A change to these fields
// needs a new kLayout, so that load() turns older files away.
struct Header {
    char magic[4];
    std::uint32_t layout;
    std::uint32_t format;
    std::uint32_t length;
};

// FNV-1a, 64 bits: the key of a program is its driver and its two sources.
std::uint64_t hashInto(std::uint64_t hash, std::string_view text) {
    // Unsigned, so that a byte above 127 is not sign-extended into the upper bits of the hash.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001b3ull;
    }
    // A separator, so that moving text from one part to the next changes the key.
    hash ^= 0xff;
    hash *= 0x100000001b3ull;
    return hash;
}

std::string_view glText(GLenum name) {
    // glGetString returns null on an error, for instance without a context, and a string_view must
    // not be built from null.
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? std::string_view(text) : std::string_view();
}

}  // namespace

void ShaderProgramCache::useFolder(std::filesystem::path folder) { state().folder = std::move(folder); }

const std::filesystem::path& ShaderProgramCache::folder() { return state().folder; }

const ShaderProgramCache::Stats& ShaderProgramCache::stats() { return state().stats; }

// The driver is asked once and the answer holds for the rest of the process, so the first call
// needs a current context.
bool ShaderProgramCache::driverOffersBinaries() {
    CacheState& s = state();
    if (s.offersBinaries < 0) {
        const bool available = epoxy_is_desktop_gl() ? epoxy_gl_version() >= 41 ||
                                                            epoxy_has_gl_extension("GL_ARB_get_program_binary")
                                                      : epoxy_gl_version() >= 30;
        GLint formats = 0;
        // The query is made only where the context knows it; otherwise formats stays 0, which
        // counts as no support.
        if (available) glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
        s.offersBinaries = formats > 0 ? 1 : 0;
        Log::debug("shader programs: the driver offers " + std::to_string(formats) + " binary formats");
    }
    return s.offersBinaries == 1;
}

std::filesystem::path ShaderProgramCache::fileFor(std::string_view vertexSource, std::string_view fragmentSource) {
    std::uint64_t key = 0xcbf29ce484222325ull;
    // The driver's strings are part of the key, so an updated driver looks for another file name
    // instead of meeting its predecessor's binary.
    for (GLenum name : {GL_VENDOR, GL_RENDERER, GL_VERSION}) key = hashInto(key, glText(name));
    key = hashInto(hashInto(key, vertexSource), fragmentSource);
    char name[32];
    // Sixteen hex digits, ".bin" and the terminator take 21 of the 32 bytes.
    std::snprintf(name, sizeof name, "%016llx.bin", static_cast<unsigned long long>(key));
    return state().folder / name;
}

bool ShaderProgramCache::load(GLuint program, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    Header header{};
    // The length is checked before it sizes the buffer, so a damaged header cannot ask for a huge
    // allocation.
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header) ||
        std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.layout != kLayout || header.length == 0 ||
        header.length > kMaxBinaryBytes)
        return false;
    std::vector<char> binary(header.length);
    if (!in.read(binary.data(), static_cast<std::streamsize>(binary.size()))) return false;
    glProgramBinary(program, header.format, binary.data(), static_cast<GLsizei>(binary.size()));
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    // A driver that refuses the binary leaves the link status false. The program object can still
    // be linked from sources afterwards, which is what build() does.
    return ok == GL_TRUE;
}

void ShaderProgramCache::store(GLuint program, const std::filesystem::path& file) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    // The same limit as in load(), so no file is written that would be turned down for its size.
    if (length <= 0 || static_cast<std::uint32_t>(length) > kMaxBinaryBytes) return;
    std::vector<char> binary(static_cast<std::size_t>(length));
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, binary.data());
    if (written <= 0) return;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    // Written beside and renamed, so that a start that is killed half-way leaves no half file.
    const std::filesystem::path partial = file.string() + ".part";
    {
        // The inner block closes the stream before the rename below; Windows does not rename a
        // file that is still open this way.
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        const Header header{{kMagic[0], kMagic[1], kMagic[2], kMagic[3]}, kLayout, format,
                            static_cast<std::uint32_t>(written)};
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(binary.data(), written);
        // Flushing here brings out errors the buffer was hiding, such as a full disk, before the
        // file gets its final name.
        if (!out.flush()) {
            Log::warning("shader programs: cannot write " + partial.string() + "; the next start compiles again");
            out.close();
            std::filesystem::remove(partial, error);
            return;
        }
    }
    // Replaces a file already there, which is how a refused binary gives way to the new one.
    std::filesystem::rename(partial, file, error);
    if (error) {
        Log::warning("shader programs: cannot keep " + file.string() + ": " + error.message());
        std::filesystem::remove(partial, error);
    }
}

void ShaderProgramCache::build(GLuint program, std::string_view vertexSource, std::string_view fragmentSource,
                               const std::function<void()>& compileAndLink) {
    const auto started = std::chrono::steady_clock::now();
    CacheState& s = state();
    // The folder is tested first, so without one the driver is not even asked.
    const bool onDisk = !s.folder.empty() && driverOffersBinaries();
    const std::filesystem::path file = onDisk ? fileFor(vertexSource, fragmentSource) : std::filesystem::path();
    if (onDisk && load(program, file)) {
        ++s.stats.loaded;
    } else {
        // The hint takes effect at the next link, so it has to be set before compileAndLink runs.
        if (onDisk) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
        compileAndLink();
        // Reached only if the callback did not throw: a broken shader is neither counted nor
        // stored.
        ++s.stats.compiled;
        if (onDisk) store(program, file);
    }
    s.stats.milliseconds += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

}  // namespace engine
