/*
 * Packs an image into a small archive and unpacks it again. Encoding stores each row as its
 * difference from the row above, compresses that, takes a checksum and then applies the key
 * stream; decoding undoes these steps in reverse order. The header stays outside the key stream,
 * so the size can be read without a key.
 */
#include "engine/assets/TextureArchive.h"

#include <zlib.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

namespace engine {
namespace {

// The header is copied to and from the archive as it lies in memory, so the byte order is part of
// the format.
static_assert(std::endian::native == std::endian::little);

// Twenty bytes without padding. Changing a field changes the format.
struct Header {
    std::array<char, 4> magic{'Z', 'T', 'E', 'X'};
    std::uint32_t version = 1;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint32_t checksum = 0;
};

std::optional<Header> readHeader(std::span<const std::uint8_t> archive)
{
    Header header;
    // An archive must hold at least one byte after its header.
    if (archive.size() <= sizeof header)
        return {};
    std::memcpy(static_cast<void*>(&header), archive.data(), sizeof header);
    if (header.magic != Header{}.magic || header.version != Header{}.version ||
        std::min(header.width, header.height) == 0 || std::max(header.width, header.height) > maxTextureSide)
        return {};
    return header;
}

/// Its own inverse.
void applyKeyStream(std::span<std::uint8_t> bytes, TextureKey state)
{
    // One xorshift step per byte, of which the lowest 8 bits are used. The state is a copy, so
    // each call starts again from the key.
    for (std::uint8_t& byte : bytes) {
        const std::uint32_t mixed = state[0] ^ (state[0] << 11);
        state = {state[1], state[2], state[3], state[3] ^ (state[3] >> 19) ^ mixed ^ (mixed >> 8)};
        byte ^= static_cast<std::uint8_t>(state[3]);
    }
}

std::uint32_t checksumOf(std::span<const std::uint8_t> bytes)
{
    return static_cast<std::uint32_t>(crc32_z(0, bytes.data(), bytes.size()));
}

/// Adds two pixels channel by channel, without carries between the channels.
std::uint32_t addChannels(std::uint32_t a, std::uint32_t b)
{
    // The low 7 bits are added where a carry can reach only bit 7 of the same channel, and the top
    // bits are then put in by XOR. 0xff and 0x02 give 0x81, then 0x01.
    return ((a & 0x7f7f7f7f) + (b & 0x7f7f7f7f)) ^ ((a ^ b) & 0x80808080);
}

} // namespace

std::optional<TextureKey> parseTextureKey(std::string_view hex)
{
    if (hex.size() != 32)
        return {};
    TextureKey key{};
    for (std::size_t i = 0; i < key.size(); ++i) {
        const char* digits = hex.data() + 8 * i;
        // The end pointer falls short if any of the eight characters is not a hex digit.
        if (std::from_chars(digits, digits + 8, key[i], 16).ptr != digits + 8)
            return {};
    }
    return key;
}

std::vector<std::uint8_t> encodeTextureArchive(const Image& image, const TextureKey& key)
{
    std::vector<std::uint8_t> rows = image.pixels;
    const std::size_t stride = 4 * static_cast<std::size_t>(image.width);
    // Subtracts from the untouched original, so the row above is never already a difference. Bytes
    // wrap: 5 below 250 is stored as 11, and 250 + 11 comes back to 5.
    for (std::size_t i = stride; i < rows.size(); ++i)
        rows[i] -= image.pixels[i - stride];

    // Room for the worst case; compress then sets size to what it used, and the archive shrinks to
    // fit.
    uLongf size = compressBound(rows.size());
    std::vector<std::uint8_t> archive(sizeof(Header) + size);
    compress(archive.data() + sizeof(Header), &size, rows.data(), rows.size());
    archive.resize(sizeof(Header) + size);

    const auto payload = std::span(archive).subspan(sizeof(Header));
    // The checksum covers the compressed bytes before the key stream changes them, so decoding
    // with another key normally fails here and not in zlib.
    const Header header{.width = static_cast<std::uint32_t>(image.width),
                        .height = static_cast<std::uint32_t>(image.height),
                        .checksum = checksumOf(payload)};
    std::memcpy(archive.data(), &header, sizeof header);
    applyKeyStream(payload, key);
    return archive;
}

std::optional<Image> readTextureArchiveHeader(std::span<const std::uint8_t> archive)
{
    const auto header = readHeader(archive);
    if (!header)
        return {};
    return Image{static_cast<int>(header->width), static_cast<int>(header->height), {}};
}

std::optional<Image> decodeTextureArchive(std::span<const std::uint8_t> archive, const TextureKey& key)
{
    const auto header = readHeader(archive);
    if (!header)
        return {};

    std::vector<std::uint8_t> payload(archive.begin() + sizeof(Header), archive.end());
    applyKeyStream(payload, key);
    if (checksumOf(payload) != header->checksum)
        return {};

    const std::size_t stride = 4 * std::size_t{header->width};
    Image image{static_cast<int>(header->width), static_cast<int>(header->height),
                std::vector<std::uint8_t>(stride * header->height)};
    uLongf size = image.pixels.size();
    std::uint8_t* const pixels = image.pixels.data();
    // On entry size is the room available, afterwards the bytes written. Data that is too long
    // makes uncompress fail; data that is too short shows only in the size.
    if (uncompress(pixels, &size, payload.data(), payload.size()) != Z_OK || size != image.pixels.size())
        return {};
    // Must run from the top down, because each row needs the finished row above it. The first row
    // was stored as it is.
    for (std::size_t i = stride; i < size; i += 4) {
        std::uint32_t above, pixel;
        std::memcpy(&above, pixels + i - stride, 4);
        std::memcpy(&pixel, pixels + i, 4);
        pixel = addChannels(pixel, above);
        std::memcpy(pixels + i, &pixel, 4);
    }
    return image;
}

} // namespace engine
