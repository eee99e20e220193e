// A folder of sources to bake in a test, and the means to look into the package that comes out.
#pragma once

#include "Bake.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

namespace bake {

inline constexpr engine::TextureKey testKey{1, 2, 3, 4};

/// A picture as the game would show it, read back from the frame list and the texture.
struct BakedFrame {
    engine::Image texture;
    int x = 0, y = 0, w = 0, h = 0, left = 0, top = 0, width = 0, height = 0;

    /// As 0xRRGGBBAA, counted from the frame's top left corner in the texture.
    std::uint32_t texel(int column, int row) const
    {
        const std::uint8_t* p = &texture.pixels.at(4 * ((y + row) * texture.width + x + column));
        return std::uint32_t{p[0]} << 24 | p[1] << 16 | p[2] << 8 | p[3];
    }

    /// Counted from the top left corner of the picture before it was trimmed.
    std::uint32_t at(int column, int row) const
    {
        const bool kept = column >= left && column < left + w && row >= top && row < top + h;
        return kept ? texel(column - left, row - top) : 0;
    }
};

class Workshop {
public:
    Workshop() { source("art/atlases.txt", "pvr/main\npvr/empty\n"); }
    ~Workshop() { fs::remove_all(root); }

    static std::string sheetOf(std::string_view content)
    {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" data-atlas="pvr/main">{}</svg>)",
                           content);
    }

    void source(const std::string& name, std::string_view text) const { writeFile(sources / name, text); }
    void sheet(const std::string& name, std::string_view content) const
    {
        source("art/" + name, sheetOf(content));
    }
    void bake(const engine::TextureKey& key = testKey) const { bakePackage(sources, package, key, cache); }
    std::string baked(const std::string& name) const { return readFile(package / name); }

    std::optional<engine::Image> texture(const engine::TextureKey& key = testKey) const
    {
        const std::string archive = baked("pvr/main.pvr.ccz");
        return engine::decodeTextureArchive(std::vector<std::uint8_t>(archive.begin(), archive.end()), key);
    }

    BakedFrame frame(const char* name) const
    {
        const auto list = readXml(package / "pvr/main.plist");
        for (const auto* xml = list->RootElement()->FirstChildElement(); xml;
             xml = xml->NextSiblingElement()) {
            const auto number = [&](const char* attribute) { return xml->IntAttribute(attribute); };
            if (xml->Attribute("name", name))
                return {texture().value(), number("x"),   number("y"),     number("w"),     number("h"),
                        number("left"),    number("top"), number("width"), number("height")};
        }
        throw Error(name, "is not in the frame list");
    }

    const fs::path root = fs::temp_directory_path() / fmt::format("zelvit-bake-{}-{}", getpid(), count_++);
    const fs::path sources = root / "assets";
    const fs::path package = root / "package";
    const Cache cache{root / "cache"};

private:
    static inline int count_ = 0;
};

} // namespace bake
