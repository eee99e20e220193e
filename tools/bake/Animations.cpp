/*
 * Checks skeleton and particle files against the composed art, then copies them into the package
 * byte for byte. Both walk the whole XML tree of a file, and the first name without a drawing
 * stops the bake with an error.
 */
#include "Animations.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include <algorithm>

namespace bake {
namespace {

/// Checks that `attribute`, wherever it is on or below `element`, names one of the drawings.
void checkPictures(const tinyxml2::XMLElement& element, const char* attribute,
                   const std::vector<Drawing>& drawings, const fs::path& file, std::string_view expected)
{
    // An element without the attribute passes; a name that no drawing bears is reported with the
    // element's line.
    if (const char* name = element.Attribute(attribute);
        name && std::ranges::find(drawings, name, &Drawing::name) == drawings.end())
        throw Error(placeIn(file, element.GetLineNum()), fmt::format("{} is not {}", name, expected));
    for (const auto* child = element.FirstChildElement(); child; child = child->NextSiblingElement())
        checkPictures(*child, attribute, drawings, file, expected);
}

} // namespace

void bakeSkeletons(const fs::path& sources, const Art& art, Package& package)
{
    for (const fs::path& file : filesIn(sources / "skeletons", ".xml")) {
        // For smoke.xml this gives skeleton/smoke, which is the atlas to check against and, with
        // .xml added, the name in the package.
        const std::string atlas = "skeleton/" + file.stem().string();
        if (!art.atlases.contains(atlas))
            throw Error(file, "no sheet draws the atlas " + atlas);
        checkPictures(*readXml(file)->RootElement(), "picture", art.atlases.at(atlas), file,
                      "in the atlas " + atlas);
        package.put(atlas + ".xml", readFile(file));
    }
    // Has to follow the loop above, since it asks the package which skeletons were put there. The
    // error points at the atlas's first drawing.
    for (const auto& [atlas, drawings] : art.atlases)
        if (isSkeleton(atlas) && !package.has(atlas + ".xml"))
            throw Error(drawings.front().where, fmt::format("no file in skeletons/ animates {}", atlas));
}

void bakeParticles(const fs::path& sources, const Art& art, Package& package)
{
    for (const fs::path& file : filesIn(sources / "particles", ".plist")) {
        checkPictures(*readXml(file)->RootElement(), "texture", art.looseImages, file, "a loose image");
        package.put("lz/" + file.filename().string(), readFile(file));
    }
}

} // namespace bake
