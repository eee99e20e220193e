// Makes a texture of a PNG file or a texture archive.
#pragma once

#include "engine/render/Texture.h"

#include <array>
#include <filesystem>

namespace engine {

/// Reads only the header; the pixels follow when the texture needs them. Null when the file is missing or is
/// neither kind.
std::unique_ptr<Texture> openTextureFile(const std::filesystem::path& file,
                                         const std::array<std::uint32_t, 4>& key,
                                         std::function<void()> onBroken);

} // namespace engine
