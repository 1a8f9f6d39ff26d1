/*
 * Reads PNG files into RGBA8 images and writes them back. On the way in, loadImage reads the file
 * under a size cap and decodePng walks its chunks with pngProblem before handing the bytes to
 * stb_image. On the way out, savePng encodes into memory first and then writes the file in one go.
 * Failures are reported as RenderError with the image's name in the message.
 */
#include "engine/render/Image.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/core/FileRead.h"

#include "engine/render/RenderError.h"

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_FAILURE_USERMSG
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::size_t kMaxImageFileBytes = 64u << 20;

// The caller must make sure four bytes exist at `at`. Going through unsigned char stops bytes
// above 127 from being sign-extended; 00 00 00 0D gives 13.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    const auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
}

std::uint32_t crc32(std::string_view bytes) {
    // The table is built on the first call and reused; each entry is the checksum step for one
    // byte value, worked out bit by bit.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char ch : bytes) c = table[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// Bit depths the PNG format allows for each colour type.
bool validDepth(unsigned colourType, unsigned depth) {
    switch (colourType) {
        case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;  // grey
        case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;                 // palette
        case 2: case 4: case 6: return depth == 8 || depth == 16;  // RGB, grey + alpha, RGBA
        default: return false;
    }
}

// Why the bytes are not a well-formed PNG, or "". A decoder fed only files that pass this
// never sees a chunk running past the end, an empty image-data chunk, or a giant header.
std::string pngProblem(std::string_view bytes) {
    // A file shorter than the signature yields a shorter substring and fails here too.
    if (bytes.substr(0, kPngSignature.size()) != kPngSignature) return "not a PNG file";
    std::size_t at = kPngSignature.size();
    bool header = false, data = false, end = false, palette = false;
    unsigned colourType = 0;
    while (at < bytes.size()) {
        if (end) return "data after the end chunk";
        // A chunk has 12 bytes around its body: 4 of length, 4 of type and 4 of checksum.
        if (bytes.size() - at < 12) return "a truncated chunk";
        const std::uint32_t length = bigEndian(bytes, at);
        // The check above keeps this subtraction from going below zero. With 52 bytes left, a body
        // may have at most 40.
        if (length > bytes.size() - at - 12) return "a chunk runs past the end of the file";
        const std::string_view type = bytes.substr(at + 4, 4);
        const std::string_view body = bytes.substr(at + 8, length);
        // The checksum covers the type and the body but not the length field.
        if (crc32(bytes.substr(at + 4, 4 + length)) != bigEndian(bytes, at + 8 + length))
            return "chunk '" + std::string(type) + "' fails its checksum";
        if (!header && type != "IHDR") return "the first chunk is not the header";
        if (type == "IHDR") {
            // A second header is refused, and the fixed 13 bytes make the body reads below valid.
            if (header || length != 13) return "a bad header chunk";
            const std::uint32_t width = bigEndian(body, 0), height = bigEndian(body, 4);
            if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide)
                return std::to_string(width) + " x " + std::to_string(height) + " pixels; at most " +
                       std::to_string(kMaxImageSide) + " a side";
            const auto depth = static_cast<unsigned char>(body[8]);
            colourType = static_cast<unsigned char>(body[9]);
            if (!validDepth(colourType, depth)) return "a colour type and bit depth PNG does not have";
            if (body[10] != 0 || body[11] != 0 || static_cast<unsigned char>(body[12]) > 1)
                return "an unknown compression, filter or interlace method";
            header = true;
        } else if (type == "PLTE") {
            // A palette holds up to 256 entries of 3 bytes, hence 768, and must come before the
            // image data.
            if (length == 0 || length % 3 != 0 || length > 768 || data) return "a bad palette chunk";
            palette = true;
        } else if (type == "IDAT") {
            if (length == 0) return "an empty image data chunk";
            data = true;
        } else if (type == "IEND") {
            end = true;
        }
        // The length counts the body alone: the header chunk moves `at` from 8 to 8 + 12 + 13 =
        // 33.
        at += 12 + length;
    }
    if (!end) return "no end chunk";
    if (!data) return "no image data";
    // Tested after the walk, once it is known whether a palette chunk turned up.
    if (colourType == 3 && !palette) return "a palette image without a palette";
    return {};
}

}  // namespace

Image decodePng(std::string_view bytes, const std::string& where) {
    if (const std::string problem = pngProblem(bytes); !problem.empty())
        throw RenderError("image '" + where + "': cannot be read as PNG (" + problem + ")");
    int w = 0, h = 0, channels = 0;
    // The deleter releases the decoder's buffer even if the resize below throws. The requested 4
    // makes the output RGBA whatever the file stores, while `channels` receives the file's own
    // count.
    std::unique_ptr<stbi_uc, void (*)(void*)> data(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &w, &h,
                              &channels, 4),
        stbi_image_free);
    // The chunk walk does not unpack the compressed data, so decoding can still fail here.
    if (!data) throw RenderError("image '" + where + "': cannot be read as PNG (" + stbi_failure_reason() + ")");
    Image image;
    image.width = w;
    image.height = h;
    // Widened before multiplying; the largest allowed image, 8192 a side, takes 268,435,456 bytes.
    image.pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    std::memcpy(image.pixels.data(), data.get(), image.pixels.size());
    return image;
}

Image loadImage(const std::filesystem::path& file) {
    std::string problem;
    const std::optional<std::string> bytes = readWholeFile(file, kMaxImageFileBytes, problem);
    if (!bytes) throw RenderError("image '" + file.string() + "': " + (problem == kFileNotFound ? "no such file" : problem));
    return decodePng(*bytes, file.string());
}

void savePng(const Image& image, const std::filesystem::path& file) {
    if (image.width <= 0 || image.height <= 0) throw RenderError("screenshot '" + file.string() + "': empty image");
    if (file.has_parent_path()) {
        std::error_code ec;
        // The error code keeps this from throwing; if the directory is still missing, fopen below
        // fails and reports it.
        std::filesystem::create_directories(file.parent_path(), ec);
    }
    // Encoded in memory and written here, so that a failed write or close (a full disk,
    // /dev/full) is an error and not a silent, truncated file.
    std::string encoded;
    // Captures nothing so that it converts to the plain function pointer stb expects; the string
    // arrives through `context`.
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    if (!stbi_write_png_to_func(append, &encoded, image.width, image.height, 4, image.pixels.data(), image.width * 4))
        throw RenderError("cannot encode PNG file '" + file.string() + "'");
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) throw RenderError("cannot write PNG file '" + file.string() + "': " + std::strerror(errno));
    const bool written = std::fwrite(encoded.data(), 1, encoded.size(), out) == encoded.size();
    // Saved now because fclose may overwrite errno.
    const int writeError = errno;
    // fclose comes first in the condition so that the file is closed even after a failed write. It
    // also flushes buffered bytes, so a full disk may show up only here.
    if (std::fclose(out) != 0 || !written)
        throw RenderError("cannot write PNG file '" + file.string() + "': " + std::strerror(written ? errno : writeError));
}

}  // namespace engine
