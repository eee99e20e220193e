/*
 * Reads PNG bytes into premultiplied RGBA and writes such pixels back to a file. Decoding first
 * checks the size in the header and walks the chunks without the library, and only then hands the
 * bytes to SDL_image. What the library returns must have the size that the header promised.
 */
#include "engine/assets/Png.h"

#include "engine/base/Color.h"

#include <SDL_image.h>

#include <memory>

namespace engine {
namespace {

// Signature 8, chunk length 4, chunk type 4, width 4 and height 4.
constexpr std::size_t pngHeaderSize = 24;

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

/// The library starts itself on first use, but not safely from two threads.
void startLibrary()
{
    // The language runs a static's initialiser once, and other threads wait for it.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG);
}

std::uint32_t bigEndianAt(std::string_view bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    // The cast matters where char is signed: 0xff would otherwise set all the higher bits. The
    // bytes 00 00 01 00 give 256.
    for (const char byte : bytes.substr(offset, 4))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

/// The library does not notice the end of its input, and may go on for ever with what it read last.
bool hasAllChunks(std::string_view bytes)
{
    constexpr std::size_t signatureSize = 8;
    // Length, type and checksum take 4 bytes each; the length field counts only the data. A first
    // chunk with 13 bytes of data starts at 8, so the next is at 33. The 64-bit offset cannot wrap
    // on a huge length, so the walk moves on by at least 12 each time and ends.
    constexpr std::size_t chunkOverhead = 12;
    for (std::uint64_t chunk = signatureSize; chunk + chunkOverhead <= bytes.size();
         chunk += chunkOverhead + std::uint64_t{bigEndianAt(bytes, chunk)})
        if (bytes.substr(chunk + 4, 4) == "IEND")
            return true;
    return false;
}

} // namespace

std::optional<Image> readPngHeader(std::string_view bytes)
{
    if (bytes.size() < pngHeaderSize || !bytes.starts_with("\x89PNG\r\n\x1a\n") ||
        bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    // Turns a side that is too large into 0, so that the test below refuses both cases, and the
    // cast to int cannot overflow.
    const auto side = [&](std::size_t offset) {
        const std::uint32_t value = bigEndianAt(bytes, offset);
        return value <= maxTextureSide ? static_cast<int>(value) : 0;
    };
    Image image;
    image.width = side(16);
    image.height = side(20);
    if (image.width == 0 || image.height == 0)
        return std::nullopt;
    return image;
}

std::optional<Image> decodePng(std::string_view bytes)
{
    auto image = readPngHeader(bytes);
    if (!image || !hasAllChunks(bytes))
        return std::nullopt;
    startLibrary();
    // SDL reads straight from the caller's bytes, and SDL_TRUE makes the library close the stream
    // even when loading fails.
    const Surface stored(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE, "PNG"));
    const Surface rgba(stored ? SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba || rgba->w != image->width || rgba->h != image->height)
        return std::nullopt;

    image->pixels.resize(std::size_t{4} * image->width * image->height);
    std::uint8_t* out = image->pixels.data();
    for (int y = 0; y < image->height; ++y) {
        // Rows may be padded, so each one starts at a multiple of the pitch, not of four times the
        // width.
        const auto* in = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
        for (int x = 0; x < image->width; ++x, in += 4) {
            for (int channel = 0; channel < 3; ++channel)
                *out++ = modulate(in[channel], in[3]);
            *out++ = in[3];
        }
    }
    return image;
}

bool writePng(const Image& image, const std::filesystem::path& file)
{
    startLibrary();
    // The surface borrows the image's pixels and does not free them. Saving only reads them, which
    // is why the const can be cast away.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()),
                                                             image.width, image.height, 32, 4 * image.width,
                                                             SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

} // namespace engine
