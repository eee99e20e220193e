/*
 * Opens a texture in two steps: the first bytes of the file give its size at once, and a closure
 * handed to the texture reads and decodes the whole file later. The extension alone picks the
 * format, for both steps.
 */
#include "engine/assets/TextureFile.h"

#include "engine/assets/Png.h"
#include "engine/base/Files.h"

namespace engine {
namespace {

/// Enough for the header of either format.
constexpr std::size_t headerBytes = 32;

std::span<const std::uint8_t> asBytes(const std::string& text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

std::unique_ptr<Texture> openTextureFile(const std::filesystem::path& file, const TextureKey& key,
                                         std::function<void()> onBroken)
{
    const std::string start = readFile(file, headerBytes).value_or("");
    const bool isPng = file.extension() == ".png";
    const auto header = isPng ? readPngHeader(start) : readTextureArchiveHeader(asBytes(start));
    if (!header)
        return nullptr;
    // Captures copies, because the texture holds this beyond the call, when the caller's path and
    // key may be gone.
    const auto decode = [file, key, isPng] {
        const std::string bytes = readFile(file).value_or("");
        return isPng ? decodePng(bytes) : decodeTextureArchive(asBytes(bytes), key);
    };
    return std::make_unique<Texture>(header->width, header->height, decode, std::move(onBroken));
}

} // namespace engine
