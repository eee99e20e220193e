// A scene whose package the test writes itself, and whose pixels it can look at.
#pragma once

#include "engine/SceneFixture.h"
#include "engine/assets/TextureArchive.h"
#include "engine/base/Files.h"

#include <fstream>

namespace engine {

inline constexpr Color4 black{0, 0, 0}, white{}, red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255};
inline constexpr Color4 clear{0, 0, 0, 0};

inline void PrintTo(const Color4& color, std::ostream* out)
{
    *out << formatText("(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

class PackageFixture : public SceneFixture {
protected:
    static constexpr TextureKey key{1, 2, 3, 4};

    PackageFixture() { assets().setTextureKey(key); }

    void write(const std::string& file, std::string_view bytes)
    {
        std::ofstream(folder.path() / file, std::ios::binary) << bytes;
    }

    /// Squares of these colours, side by side.
    static Image squares(int side, const std::vector<Color4>& colors)
    {
        Image image{side * static_cast<int>(colors.size()), side, {}};
        for (int i = 0; i < image.width * image.height; ++i) {
            const Color4 color = colors[i % image.width / side];
            image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
        }
        return image;
    }

    void writePng(const std::string& file, const Image& image)
    {
        ASSERT_TRUE(HeadlessPlatform::savePng(image, folder.path() / file));
    }

    /// An atlas of the 100-point squares "red", "green" and "half", whose left half is blue and whose right
    /// half is clear.
    void writeAtlas()
    {
        const auto archive = encodeTextureArchive(squares(100, {red, green, blue, clear}), key);
        write("atlas.pvr.ccz", std::string(archive.begin(), archive.end()));
        write("atlas.plist", R"(<frames version="1" textureWidth="400" textureHeight="100">
            <frame name="red" x="0" y="0" w="100" h="100" left="0" top="0" width="100" height="100"/>
            <frame name="green" x="100" y="0" w="100" h="100" left="0" top="0" width="100" height="100"/>
            <frame name="half" x="250" y="0" w="100" h="100" left="0" top="0" width="100" height="100"/>
            </frames>)");
    }

    void loadAtlas()
    {
        writeAtlas();
        assets().addFrames("atlas.plist", "atlas.pvr.ccz");
    }

    void useRealFonts()
    {
        std::filesystem::create_directory_symlink(zelvit::test::packageFolder() / "fonts",
                                                  folder.path() / "fonts");
    }

    /// Draws the frame that `pixel` and `litPixels` then look at.
    void draw() { shot = platform.takeShot(director).value(); }

    /// At a point of the visible area.
    Color4 pixel(int x, int y) const
    {
        const auto* at = &shot.image.pixels.at(4 * ((shot.image.height - 1 - y) * shot.image.width + x));
        return {at[0], at[1], at[2], at[3]};
    }

    /// The pixels of a rectangle, row by row, as whether each is other than black.
    std::vector<bool> litPixels(Rect area) const
    {
        std::vector<bool> lit;
        for (int y = static_cast<int>(area.minY()); y < area.maxY(); ++y)
            for (int x = static_cast<int>(area.minX()); x < area.maxX(); ++x)
                lit.push_back(pixel(x, y) != black);
        return lit;
    }

    long litCount(Rect area = {{0, 0}, {640, 1136}}) const
    {
        const auto lit = litPixels(area);
        return std::count(lit.begin(), lit.end(), true);
    }

    HeadlessPlatform::Shot shot;
};

} // namespace engine
