// The ".pvr.ccz" texture archive, which the baker writes and the engine reads.
//
// "ZTEX", then four little-endian 32-bit numbers: version, width, height and the CRC-32 of the unencrypted
// payload. The payload is a zlib stream of the rows, each as its difference from the row above, XORed with a
// key stream. That keeps the art from casual eyes; it is no protection against anyone who has the program.
#pragma once

#include "engine/assets/Image.h"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace engine {

using TextureKey = std::array<std::uint32_t, 4>;

/// From 32 hex digits.
std::optional<TextureKey> parseTextureKey(std::string_view hex);

std::vector<std::uint8_t> encodeTextureArchive(const Image& image, const TextureKey& key);
/// An image of the right size but without pixels, from the first bytes of an archive.
std::optional<Image> readTextureArchiveHeader(std::span<const std::uint8_t> archive);
/// Nothing when the archive is damaged, of another version, or made with another key.
std::optional<Image> decodeTextureArchive(std::span<const std::uint8_t> archive, const TextureKey& key);

} // namespace engine
