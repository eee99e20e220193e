/*
 * Bakes small SVG sheets written inside the tests and checks the pictures, captions and fonts that
 * come out, down to single pixels. A test fills its own Workshop with sources, bakes, and then
 * reads the package folder, so the reading calls must come after bake(). frame() finds a picture
 * in the frame list and decodes the atlas texture; at() counts from the untrimmed picture, texel()
 * from the stored frame. The last two tests do not bake: they run the contact sheet writer and the
 * sheet arranger straight on the source folder.
 */
#include "Workshop.h"

#include "Arrange.h"
#include "Art.h"

#include <regex>

namespace bake {
namespace {

using testing::ElementsAre;

// In the 0xRRGGBBAA order that texel() assembles. Zero is also what at() returns for a pixel that
// was trimmed away. The green here is SVG's "lime"; SVG's own "green" is darker.
constexpr std::uint32_t clear = 0, red = 0xff0000ff, green = 0x00ff00ff, blue = 0x0000ffff;

TEST(Pictures, AreTrimmedFramedByTheirEdgesAndStoredOnce)
{
    const Workshop shop;
    shop.sheet("a.svg", R"(
        <svg data-picture="spot_%d.png" x="70" y="90" width="40" height="30">
          <rect x="20" y="10" width="5" height="5" fill="red"/>
        </svg>
        <svg data-picture="wall.png" width="8" height="8"><rect width="8" height="8" fill="blue"/></svg>
        <svg data-picture="air.png" width="640" height="1136"/>)");
    shop.bake();

    // The name spot_%d.png yields one frame per number. Nothing in this picture depends on the
    // number, so the twins are expected at the same place in the texture.
    const BakedFrame spot = shop.frame("spot_1.png"), twin = shop.frame("spot_21.png");
    // The 5 by 5 square is kept with one clear pixel on every side, hence 7 by 7, while width and
    // height still give the full picture. The sheet position 70, 90 has no influence. The square
    // covers columns 20 to 24 and rows 10 to 14, so (24, 14) is its last red pixel and (24, 15) is
    // clear.
    EXPECT_THAT((std::array{spot.width, spot.height, spot.w, spot.h}), ElementsAre(40, 30, 7, 7));
    EXPECT_THAT((std::array{spot.at(19, 10), spot.at(20, 10), spot.at(24, 14), spot.at(24, 15)}),
                ElementsAre(clear, red, red, clear));
    EXPECT_EQ(std::pair(spot.x, spot.y), std::pair(twin.x, twin.y));

    const BakedFrame wall = shop.frame("wall.png"), air = shop.frame("air.png");
    // texel() reads the texture directly, so it can look one pixel outside the 8 by 8 frame. Blue
    // there means that the edge is repeated around the frame; at() would just answer 0.
    EXPECT_EQ(wall.texel(-1, -1), blue);
    EXPECT_EQ(wall.texel(8, 8), blue);
    EXPECT_EQ(std::pair(air.width, air.height), std::pair(640, 1136));
    // The texture is the whole atlas, with spot and wall in it. Stored in full, the empty picture
    // alone would take 640 * 1136 = 727040 pixels.
    EXPECT_LT(air.texture.width * air.texture.height, 1000);
}

TEST(Pictures, TakePartsColoursAndStylesFromOtherSheets)
{
    // Both sheets define a gradient called "paint", lime in the kit and blue in a.svg, so the
    // colour of a pixel tells in which sheet a reference was looked up.
    const Workshop shop;
    shop.source("art/kit/styles.css", ".cold { fill: blue; }");
    shop.sheet("kit/parts.svg", R"svg(
        <defs>
          <linearGradient id="paint"><stop stop-color="lime"/></linearGradient>
          <rect id="tinted" width="1" height="1" fill="var(--tint, red)"/>
          <rect id="painted" width="1" height="1" fill="url(#paint)"/>
        </defs>
        <svg data-picture="dot.png" x="50" y="50" width="1" height="1"><use href="#painted"/></svg>)svg");
    shop.sheet("a.svg", R"svg(
        <defs><linearGradient id="paint"><stop stop-color="blue"/></linearGradient></defs>
        <svg data-picture="row.png" width="6" height="1">
          <use href="kit/parts.svg#tinted"/>
          <use href="kit/parts.svg#painted" x="1"/>
          <g style="--tint:url(#paint)"><use href="kit/parts.svg#tinted" x="2"/></g>
          <use href="kit/parts.svg#dot.png" x="3"/>
          <rect class="cold" x="4" width="1" height="1"/>
          <rect class="cold" x="5" width="1" height="1" fill="red"/>
        </svg>)svg");
    shop.bake();

    const BakedFrame row = shop.frame("row.png");
    // One pixel per rule, from left to right: the fallback of var() is red; a part finds "paint"
    // in its own sheet; a --tint set in a.svg finds the "paint" of a.svg; a picture can be used by
    // name, and its place at 50, 50 does not shift it; a class takes its fill from the stylesheet;
    // a fill attribute wins over the class.
    EXPECT_THAT(
        (std::array{row.at(0, 0), row.at(1, 0), row.at(2, 0), row.at(3, 0), row.at(4, 0), row.at(5, 0)}),
        ElementsAre(red, green, blue, green, blue, red));
}

TEST(Pictures, SymbolsStretchInsteadOfScaling)
{
    const Workshop shop;
    shop.sheet("a.svg", R"(
        <symbol id="panel" data-size="10 10">
          <rect x="2" y="2" width="6" height="6" fill="red" data-stretch="xy"/>
          <rect x="8" y="8" width="2" height="2" fill="blue" data-pin="right bottom"/>
          <rect x="4" width="2" height="2" fill="lime" data-pin="centre"/>
        </symbol>
        <svg data-picture="wide.png" width="100" height="40"><use href="#panel" width="100" height="40"/></svg>)");
    shop.bake();

    const BakedFrame wide = shop.frame("wide.png");
    // The symbol grows by 90 and 30 pixels. The stretched red square keeps its margins of 2 and so
    // ends at (97, 37); the blue one moves from 8, 8 to 98, 38. The centred one moves by half of
    // 90, from 4 to 49, covers columns 49 and 50, and stays at the top. Plain scaling would start
    // the red at column 20.
    EXPECT_THAT((std::array{wide.at(1, 2), wide.at(2, 2), wide.at(97, 37), wide.at(98, 38), wide.at(49, 0),
                            wide.at(51, 0)}),
                ElementsAre(clear, red, red, blue, green, clear));
}

TEST(Pictures, CaptionsAreTranslatedCentredAndFitted)
{
    const Workshop shop;
    shop.source("text/captions/a.txt",
                "[go]\nen = GO\nes = ADELANTE A TODA MARCHA\nzh = 出发\nja = 出発進行");
    shop.sheet("a.svg", R"(
        <svg data-picture="go_%d.png" width="400" height="100">
          <text data-text="go" x="200" y="50" font-size="40" stroke="red" stroke-width="6" data-fit="120"/>
        </svg>)");
    shop.bake();

    for (const char* name : {"go_1.png", "go_0.png", "go_21.png", "go_9.png"}) {
        const BakedFrame caption = shop.frame(name);
        // data-fit allows 120 pixels, and the trimmed frame adds one on each side.
        EXPECT_LE(caption.w, 122) << name;
        // left and w refer to the untrimmed picture, so their sum gives the middle of the visible
        // caption there. It must lie at the x of the text element whatever the length of the
        // translation.
        EXPECT_NEAR(caption.left + caption.w / 2.0, 200, 2.5) << name;
        EXPECT_NEAR(caption.top + caption.h / 2.0, 50, 2.5) << name;
    }
    // A short caption keeps its own width instead of being widened to 120, and a long one is
    // shrunk no further than needed.
    EXPECT_LT(shop.frame("go_1.png").w, 70);
    EXPECT_GT(shop.frame("go_0.png").w, 110);
}

TEST(Pictures, FontsShareAPageAndHaveDigitsOfOneWidth)
{
    const Workshop shop;
    shop.sheet("a.svg", R"(<text data-font="bmFont/a.fnt" font-size="40">10¥</text>
                           <text data-font="bmFont/b.fnt" font-size="20">7</text>)");
    shop.bake();

    const auto field = [&](const char* font, const char* pattern) {
        // The match holds iterators into this string, so it must be a named variable that outlives
        // the search.
        const std::string text = shop.baked(font);
        std::smatch match;
        // A dot does not match a line break, so a pattern that starts with a character's id finds
        // the advance on that same line. Without a match the result is an empty string.
        EXPECT_TRUE(std::regex_search(text, match, std::regex(pattern))) << pattern;
        return match.str(1);
    };
    const std::string page = field("bmFont/a.fnt", "file=\"(.*)\"");
    EXPECT_EQ(field("bmFont/b.fnt", "file=\"(.*)\""), page);
    EXPECT_TRUE(shop.baked("bmFont/" + page).starts_with("\x89PNG"));
    // 48 and 49 are the codes of 0 and 1, whose shapes differ in width.
    EXPECT_EQ(field("bmFont/a.fnt", "id=48 .*xadvance=(\\d+)"),
              field("bmFont/a.fnt", "id=49 .*xadvance=(\\d+)"));
    // 32 is the space, which the sheet's text does not contain but the font must still provide. A
    // missing entry would give an empty string, which also differs from "0"; the check inside
    // field catches that case.
    EXPECT_NE(field("bmFont/a.fnt", "id=32 .*xadvance=(\\d+)"), "0");
    EXPECT_NE(field("bmFont/a.fnt", "id=165 .*xadvance=(\\d+)"), "0");
}

TEST(Pictures, ContactSheetsOfOneSheetOrAtlasIgnoreABrokenNeighbour)
{
    const Workshop shop;
    // This cannot be parsed as XML, so reading it would make the calls below fail.
    shop.source("art/broken.svg", "<svg");
    shop.sheet("good.svg", R"(<svg data-picture="a.png" width="9" height="9"/>
                              <svg data-file="b.png" width="9" height="9"/>
                              <text data-font="bmFont/c.fnt">1</text>)");
    const fs::path folder = shop.root / "contact";
    // The last argument of composeArt is either the path of a sheet, beginning with the assets
    // folder, or the name of an atlas.
    const auto contact = [&](const std::string& only) {
        return writeContactSheets(composeArt(shop.sources, {}, only), shop.cache, folder);
    };

    EXPECT_THAT(contact("assets/art/good.svg"),
                ElementsAre(folder / "pvr-main.png", folder / "loose.png", folder / "fonts.png"));
    // Asking for the atlas leaves out the loose picture and the font, although the same sheet
    // holds them. The slash of the atlas name becomes a dash in the file name.
    EXPECT_THAT(contact("pvr/main"), ElementsAre(folder / "pvr-main.png"));
    EXPECT_TRUE(readFile(folder / "pvr-main.png").starts_with("\x89PNG"));
    EXPECT_THROW(contact("misspelt"), Error);
}

TEST(Pictures, ArrangingChangesOnlyTheirPlacesAndTheSheetsSize)
{
    const Workshop shop;
    // Traps for a plain text replacement: coordinates in a comment, in a quoted note that also
    // holds a closing bracket, on a shape inside a picture and on a nested picture. The root has
    // single quotes and no height.
    shop.source("art/a.svg", R"(<?xml version="1.0"?>
<svg width='1'>
  <!-- <svg x="3"> -->
  <svg data-picture="a.png" data-note="x='5' >" x="7" width="900" height="50"><rect x="7"/></svg>
  <g><svg data-file="b.png" width="100" height="80"/></g>
  <svg data-picture="c.png"
       y="1" x="1" width="600" height="20"><svg data-picture="inner.png" x="4" width="9" height="9"/></svg>
</svg>)");
    arrangeSheet(shop.sources / "art/a.svg");

    // Pictures stand 10 apart: the second starts at 900 + 10, the third below the taller of the
    // first two at 80 + 10. The sheet ends at 910 + 100 = 1010 and 90 + 20 = 110. Existing
    // attributes change where they stand, missing ones follow the last, and the rest of the text
    // stays as it was.
    EXPECT_EQ(readFile(shop.sources / "art/a.svg"), R"(<?xml version="1.0"?>
<svg width="1010" height="110">
  <!-- <svg x="3"> -->
  <svg data-picture="a.png" data-note="x='5' >" x="0" width="900" height="50" y="0"><rect x="7"/></svg>
  <g><svg data-file="b.png" width="100" height="80" x="910" y="0"/></g>
  <svg data-picture="c.png"
       y="90" x="0" width="600" height="20"><svg data-picture="inner.png" x="4" width="9" height="9"/></svg>
</svg>)");
}

} // namespace
} // namespace bake
