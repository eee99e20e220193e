/*
 * Bakes small packages from sources written on the spot and checks what comes out. Each test fills
 * a `Workshop`, runs its bake and then looks at the files in its package folder. Between them the
 * tests cover what a package holds, that equal sources give equal bytes, what a second bake redoes
 * or removes, and when a bake must refuse. The helpers at the top write the SVG markup that the
 * sheets are made of.
 */
#include "Workshop.h"

#include <map>

namespace bake {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The default side of 4 keeps the pictures tiny; a case that needs an atlas to overflow passes
// 1100.
std::string square(std::string_view name, std::string_view fill, int side = 4)
{
    return fmt::format(
        R"(<svg data-picture="{0}" width="{2}" height="{2}"><rect width="{2}" height="{2}" fill="{1}"/></svg>)",
        name, fill, side);
}

std::string inAtlas(std::string_view atlas, std::string_view pictures)
{
    return fmt::format(R"(<g data-atlas="{}">{}</g>)", atlas, pictures);
}

// The sources have to agree with each other or the bake stops: the bone's `lid.png` must be drawn
// in the atlas named after `bin.xml`, the particles' texture must be a loose image, and the
// pictures' `data-text` must name a caption.
void addOneOfEverything(const Workshop& shop)
{
    // The `&` and `<` are there to show that the baked XML escapes them. All four languages carry
    // the same `%d`, as differing placeholders are an error.
    shop.source("text/strings/a.txt",
                "[hello]\nen = Fish & <chips> %d\nes = Hola %d\nzh = 你好%d\nja = やあ%d");
    // A caption is drawn into pictures, so it must not turn up among the strings of the language
    // files.
    shop.source("text/captions/a.txt", "[ok]\nen = OK\nes = Vale\nzh = 好的\nja = はい");
    shop.source("levels/a.txt", "# Dishes\nfinish_1 = 3, 7#4");
    shop.source("skeletons/bin.xml",
                R"(<skeleton><armature><bone picture="lid.png"/></armature></skeleton>)");
    shop.source("particles/dust.plist", R"(<particles texture="lz/dust.png"/>)");
    std::string art = inAtlas("skeleton/bin", square("lid.png", "red")) +
                      R"(<svg data-file="lz/dust.png" width="4" height="4"/>
                         <text data-font="bmFont/a.fnt">0123456789</text>)";
    // Enough of them to keep every thread busy.
    for (int size = 20; size < 50; ++size)
        art += fmt::format(R"(<svg data-picture="ok{0}_%d.png" width="120" height="60">
                                <text data-text="ok" x="60" y="30" font-size="{0}"/></svg>)",
                           size);
    // The loop has added 30 captioned pictures, for the font sizes 20 to 49.
    shop.sheet("a.svg", art);
}

std::map<fs::path, std::string> digestsOf(const fs::path& folder)
{
    // Keyed by the path within the folder, so that packages in different places can be compared.
    // Both a differing file and an extra or missing one make two maps unequal.
    std::map<fs::path, std::string> digests;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            digests[entry.path().lexically_relative(folder)] = digestOf(readFile(entry));
    return digests;
}

TEST(Package, HoldsEveryKindOfSource)
{
    const Workshop shop;
    addOneOfEverything(shop);
    shop.bake();

    for (const char* name : {"pvr/empty.plist", "pvr/empty.pvr.ccz", "skeleton/bin.xml", "skeleton/bin.plist",
                             "skeleton/bin.png", "lz/dust.plist", "lz/dust.png", "fonts/BRLNSDB.TTF",
                             "fonts/system.ttf", "fonts/fallback.ttc"})
        EXPECT_TRUE(fs::exists(shop.package / name)) << name;
    // The `>` stays as it is; `&` and `<` are escaped.
    EXPECT_THAT(shop.baked("language/Config_1.xml"),
                AllOf(HasSubstr(R"("hello">Fish &amp; &lt;chips> %d<)"), Not(HasSubstr("OK"))));
    EXPECT_THAT(shop.baked("language/Config_0.xml"), HasSubstr("Hola"));
    EXPECT_THAT(shop.baked("language/Config_21.xml"), HasSubstr("你好"));
    EXPECT_THAT(shop.baked("language/Config_9.xml"), HasSubstr("やあ"));
    // The source has a space after the comma, and the baked row has none.
    EXPECT_THAT(shop.baked("ConfigData.xml"), HasSubstr(R"("finish_1">3,7#4<)"));
}

TEST(Package, IsTheSameInAnyFolderWithOrWithoutACache)
{
    // Two workshops give two root folders, so a path that leaked into the output would make the
    // digests differ.
    const Workshop first, second;
    addOneOfEverything(first);
    addOneOfEverything(second);
    first.bake();
    second.bake();
    EXPECT_EQ(digestsOf(first.package), digestsOf(second.package));

    // Taken before the third bake, which uses the first cache for the second workshop's sources.
    // That the cache is the same afterwards shows that the bake had nothing new to store, so its
    // entries don't depend on the folder of the sources.
    const auto cached = digestsOf(first.root / "cache");
    bakePackage(second.sources, second.root / "warm", testKey, first.cache);
    EXPECT_EQ(digestsOf(first.package), digestsOf(second.root / "warm"));
    EXPECT_EQ(digestsOf(first.root / "cache"), cached);
}

TEST(Package, FollowsChangedPartsRemovedSourcesAndANewKey)
{
    const Workshop shop;
    // `a.svg` only refers to this part, so a change here has to redraw a picture whose own sheet
    // stays the same.
    shop.sheet("part.svg", R"(<defs><rect id="part" width="4" height="4" fill="red"/></defs>)");
    shop.sheet("a.svg",
               R"(<svg data-picture="a.png" width="4" height="4"><use href="part.svg#part"/></svg>)");
    shop.sheet("b.svg", R"(<svg data-file="b.png" width="4" height="4"/>)");
    shop.bake();
    // Remembered to prove that the second bake leaves a file alone when nothing it depends on has
    // changed.
    const auto untouched = fs::last_write_time(shop.package / "pvr/empty.pvr.ccz");
    ASSERT_TRUE(fs::exists(shop.package / "b.png"));

    shop.sheet("part.svg", R"(<defs><rect id="part" width="4" height="4" fill="blue"/></defs>)");
    // The package must also lose what its sources no longer draw, here `b.png`.
    fs::remove(shop.sources / "art/b.svg");
    shop.bake();
    // Red, green, blue and opacity, one byte each: opaque blue. Had the old part been used, it
    // would read 0xff0000ff.
    EXPECT_EQ(shop.frame("a.png").at(0, 0), 0x0000ffffu);
    EXPECT_FALSE(fs::exists(shop.package / "b.png"));
    EXPECT_TRUE(fs::last_write_time(shop.package / "pvr/empty.pvr.ccz") == untouched);

    // The sources are unchanged here, so only the key can make the bake write the textures anew.
    // After it they open with the new key and no longer with the old one.
    const engine::TextureKey newKey{5, 6, 7, 8};
    shop.bake(newKey);
    EXPECT_TRUE(shop.texture(newKey));
    EXPECT_FALSE(shop.texture(testKey));
}

TEST(Package, NeverTakesOverSomeOtherFolder)
{
    const Workshop shop;
    // The package folder already holds a file that no bake has made. The bake must throw and also
    // leave that file as it was.
    writeFile(shop.package / "diary.txt", "Dear diary");
    EXPECT_THROW(shop.bake(), Error);
    EXPECT_EQ(shop.baked("diary.txt"), "Dear diary");
}

TEST(Package, ABrokenSourceStopsTheBakeWithFileAndReason)
{
    const auto sheet = Workshop::sheetOf;
    // Wraps the content in a valid picture, so that only the content can be at fault. The id lets
    // `#me` point back at the picture that contains it.
    const auto picture = [&](std::string_view content) {
        return sheet(
            fmt::format(R"(<svg id="me" data-picture="b.png" width="4" height="4">{}</svg>)", content));
    };
    const std::string three = "[k]\nen = a %d\nes = b %d\nzh = c %d\n";
    // Each case names the file to write, its text, and a piece of the message that the bake must
    // give.
    const struct {
        std::string file, text, reason;
    } cases[] = {
        {"art/bad.svg", "<svg>\n<g></svg>", ":2: not well-formed"},
        {"art/bad.svg", sheet(square("taken.png", "red")), "taken.png is already drawn at"},
        {"art/bad.svg", sheet(inAtlas("skeleton/x", square("taken.png", "red"))),
         "taken.png is already drawn"},
        {"art/bad.svg", sheet(inAtlas("pvr/mian", square("b.png", "red"))), "'pvr/mian' is not an atlas"},
        {"art/bad.svg", sheet(square("b.png", "red", 1100) + square("c.png", "blue", 1100)), "do not fit"},
        {"art/bad.svg", sheet(R"(<svg data-picture="b.png"/>)"), "needs a width and a height"},
        {"art/bad.svg", picture(R"(<use href="a.svg#gone"/>)"), "'a.svg#gone' refers to nothing"},
        {"art/bad.svg", picture(R"svg(<rect fill="url(gone.svg#x)"/>)svg"), "'gone.svg#x' refers to nothing"},
        {"art/bad.svg", picture(R"(<use href="#me"/>)"), "part of its own drawing"},
        {"art/bad.svg", picture(R"svg(<rect fill="var(--x)"/>)svg"), "nothing sets --x"},
        {"art/bad.svg", picture(R"(<text data-text="gone"/>)"), "no text [gone]"},
        {"art/bad.svg", sheet(inAtlas("skeleton/x", square("b.png", "red"))), "animates skeleton/x"},
        {"skeletons/bad.xml", "<skeleton/>", "no sheet draws the atlas skeleton/bad"},
        {"skeletons/bin.xml", R"(<skeleton><key picture="taken.png"/></skeleton>)", "taken.png is not in"},
        {"particles/bad.plist", R"(<particles texture="lz/gone.png"/>)", "lz/gone.png is not a loose image"},
        {"text/strings/bad.txt", three, "[k] has no 'ja' translation"},
        {"text/strings/bad.txt", three + "ja = d %s", "other placeholders in 'ja'"},
        {"text/strings/bad.txt", three + "ja = d %d\n[k]", ":6: [k] is already defined"},
        {"text/strings/bad.txt", three + "ja = d %d\nen = e %d", ":6: a second 'en'"},
        {"levels/bad.txt", "finish_1 = 3,x", "expected rows of numbers"},
    };
    for (const auto& broken : cases) {
        // A new workshop for each case keeps one broken source from causing the error of the next.
        const Workshop shop;
        // A sound base that the cases clash with: `taken.png` is a name already in use, and
        // `skeleton/bin` is an atlas that has its skeleton.
        shop.sheet("a.svg", square("taken.png", "red") + inAtlas("skeleton/bin", square("lid.png", "red")));
        shop.source("skeletons/bin.xml", "<skeleton/>");
        // Written after the base, because one case replaces `skeletons/bin.xml` with its own text.
        shop.source(broken.file, broken.text);
        // The message must name the file as well as the reason, so an error blamed on another
        // source fails the test.
        EXPECT_THAT([&] { shop.bake(); },
                    testing::ThrowsMessage<Error>(AllOf(HasSubstr(broken.file), HasSubstr(broken.reason))));
    }
}

} // namespace
} // namespace bake
