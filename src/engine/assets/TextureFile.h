// Makes a texture of a PNG file or a texture archive.
#pragma once

#include "engine/assets/TextureArchive.h"
#include "engine/render/Texture.h"

#include <filesystem>

namespace engine {

/// Reads only the header; the pixels follow when the texture needs them. Null when the file is missing or is
/// neither kind.
std::unique_ptr<Texture> openTextureFile(const std::filesystem::path& file, const TextureKey& key,
                                         std::function<void()> onBroken);

} // namespace engine
