// Loading the package, whole or damaged.

#include "engine/PackageFixture.h"
#include "engine/assets/Png.h"
#include "engine/assets/SaxParser.h"
#include "engine/audio/Audio.h"

#include <thread>

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Flattens the parser's callbacks into one string, so that a test compares the order, the names
// and the text of a whole parse at once.
struct EventLog : SaxDelegate {
    void startElement(std::string_view name, std::span<const SaxAttribute> attributes) override
    {
        // Attributes follow the name in the order given, as key=value without quotes, so
        // key="a&amp;b" shows up as " key=a&b" once the parser has decoded it.
        events += "<" + std::string(name);
        for (const auto& [key, value] : attributes)
            events += formatText(" %s=%s", key, value);
        events += ">";
    }
    void endElement(std::string_view name) override { events += formatText("</%s>", name); }
    // Text is appended bare, so a run that arrives in several pieces reads the same as one that
    // arrives whole.
    void textHandler(std::string_view text) override { events += text; }

    std::string events;
};

/// One file of each format.
class Package : public PackageFixture {
protected:
    // Runs anew for every test, so a test may spoil a file without harming the next.
    Package()
    {
        writeAtlas();
        // Each of the three pictures has one user: the loose sprite, the particles or the font.
        // Damage to one therefore leaves the other two whole.
        for (const char* file : {"loose.png", "dot.png", "page.png"})
            writePng(file, squares(16, {red, green}));
        // Character 49 is the digit 1, the one text that showEverything() sets in this font.
        write("font.fnt", "common lineHeight=20\npage id=0 file=\"page.png\"\nchars count=1\n"
                          "char id=49 x=0 y=0 width=10 height=10 xoffset=0 yoffset=0 xadvance=10\n");
        write("bones.xml", R"(<skeleton version="1"><armature name="arm" width="9" height="9">
            <bone name="upper" picture="red"/><bone name="lower" parent="upper"/>
            <movement name="wave" duration="1"><track bone="lower"><key time="0.5"/><key time="1" ease="in"/></track>
            </movement></armature></skeleton>)");
        write("sparks.plist",
              R"(<particles version="1" texture="dot.png" count="5"><life value="1"/></particles>)");
        write("texts.xml", R"(<texts><text key="a&amp;b">añ</text><empty/></texts>)");
        write("plain.ttf", readFile(zelvit::test::packageFolder() / "fonts/system.ttf").value());
    }

    // Uses every file that the constructor wrote. It runs on damaged packages too, so each create
    // call must give something that add() and play() can take even when its file was refused.
    void showEverything()
    {
        // Goes first because the "green" frame and the armature "arm" below come from these three
        // files, and nothing else here names them.
        assets().addSkeleton("atlas.pvr.ccz", "atlas.plist", "bones.xml");
        add(Sprite::fromFrame("green"), {100, 100});
        add(Sprite::fromFile("loose.png"), {100, 100});
        add(Label::withBitmapFont("font.fnt", "1"), {100, 100});
        add(Label::create("a", "plain.ttf", 20), {100, 100});
        add(Armature::create("arm"), {100, 100})->play(0);
        add(ParticleSystem::create("sparks.plist"), {100, 100});
        parseXml("texts.xml", xml);
        // Lets the clocks run before the drawing, so that the armature moves and the emitter has
        // time to emit.
        frames(5);
        draw();
    }

    EventLog xml;
};

TEST_F(Package, LoadsWhenWhole)
{
    showEverything();
    EXPECT_THAT(assets().missing(), IsEmpty());
    // An element that closes itself still gives a start and an end, so <empty/> is logged as a
    // pair.
    EXPECT_EQ(xml.events, "<texts><text key=a&b>añ</text><empty></empty></texts>");
}

// Everything is asked for twice. The list of missing things names each once, in the order of the
// first request, while both callers of the asynchronous load still get their answer.
TEST_F(Package, ReportsEachMissingThingOnceAndLeavesNobodyWaiting)
{
    for (int i = 0; i < 2; ++i) {
        // An unknown frame still gives a sprite, of size zero, so the caller can go on without a
        // check for null.
        EXPECT_EQ(Sprite::fromFrame("nothing")->size(), Size{});
        platform.audio().playEffect("silence.mp3", false);
        assets().loadTextureAsync("absent.png",
                                  [&](Texture* texture) { log.push_back(texture ? "got" : "none"); });
    }
    // Even a load that fails at once must not call back from inside the request; the answers come
    // with the next frame.
    EXPECT_THAT(log, IsEmpty());
    frames(1);
    EXPECT_THAT(log, ElementsAre("none", "none"));
    EXPECT_THAT(assets().missing(), ElementsAre("nothing", "silence.mp3", "absent.png"));
}

TEST_F(Package, RemovedFramesStayOnTheirSpritesAndCanBeAddedAgain)
{
    loadAtlas();
    add(Sprite::fromFrame("red"), {100, 100});
    assets().removeFrames("atlas.plist");
    // Called for its side effect: the frame is gone by now, so the request puts "green" on the
    // list of missing things.
    assets().frame("green");
    draw();
    EXPECT_EQ(pixel(100, 100), red);

    loadAtlas();
    // Found again after the second load, so it adds nothing to the list, on which "green" from
    // before still stands.
    assets().frame("half");
    EXPECT_THAT(assets().missing(), ElementsAre("green"));
}

struct Damage {
    // Serves both as the path inside the package and as the name expected in the list of missing
    // things.
    const char* file;
    /// Without these two the file is cut to half its length.
    const char* from = nullptr;
    const char* to = nullptr;
};

// Found by GoogleTest through the argument's type; without it a failed case would be shown as raw
// bytes.
void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.file;
}

class DamagedPackage : public Package, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedPackage, IsRefusedByNameAndTheRestIsDrawn)
{
    const auto [file, from, to] = GetParam();
    std::string bytes = readFile(folder.path() / file).value();
    // The first match is replaced, and the two texts may differ in length. The text must occur in
    // the file: find() would otherwise give npos and replace() would throw, so a change to the
    // package's texts must be carried over to the table of damages.
    if (from)
        bytes.replace(bytes.find(from), std::string_view(from).size(), to);
    else
        bytes.resize(bytes.size() / 2);
    write(file, bytes);

    showEverything();
    // Contains, not an exact list, because a refused file may cause further names to be reported.
    EXPECT_THAT(assets().missing(), Contains(file));
    EXPECT_GT(litCount(), 0);
}

// Rows with a name alone cut the file. The others keep it readable but break one rule: "lower"
// becomes its own parent, a key at 0.1 follows one at 0.5, or a font announces two characters and
// lists one.
constexpr Damage damages[] = {
    {"atlas.pvr.ccz"},
    {"atlas.pvr.ccz", "ZTEX", "ZTEX\x01"},
    {"atlas.plist"},
    {"atlas.plist", "version=\"1\"", "version=\"2\""},
    {"atlas.plist", "x=\"250\"", "x=\"350\""},
    {"atlas.plist", "w=\"100\"", "w=\"-1\""},
    {"loose.png"},
    {"loose.png", "IHDR", "IHDR\x7f"},
    {"font.fnt"},
    {"font.fnt", "count=1", "count=2"},
    {"font.fnt", "width=10", "width=99999999999"},
    {"plain.ttf", "OTTO", "????"},
    {"bones.xml"},
    {"bones.xml", "parent=\"upper\"", "parent=\"lower\""},
    {"bones.xml", "time=\"1\"", "time=\"0.1\""},
    {"bones.xml", "duration=\"1\"", "duration=\"nan\""},
    {"sparks.plist"},
    {"sparks.plist", "count=\"5\"", "count=\"2000000000\""},
    {"texts.xml"},
};
INSTANTIATE_TEST_SUITE_P(Each, DamagedPackage, testing::ValuesIn(damages));

TEST_F(Package, APictureThatEndsAfterAnOptionalChunkIsRefused)
{
    // The signature takes 8 bytes and the header chunk 25: length 4, type 4, data 13 and checksum
    // 4.
    constexpr std::size_t endOfHeader = 33;
    const std::string whole = readFile(folder.path() / "loose.png").value();
    // Appends a chunk of length zero, whose lower-case first letter marks it as optional, and then
    // nothing. A decoder that skips it must notice that the data has ended.
    EXPECT_FALSE(
        decodePng(whole.substr(0, endOfHeader) + std::string(4, '\0') + "noTe" + std::string(4, '\0')));
}

TEST(BackgroundLoading, AnswersInOrderOnTheRenderingThread)
{
    struct EagerPlatform : HeadlessPlatform {
        using HeadlessPlatform::HeadlessPlatform;
        bool decodesInBackground() const override { return true; }
    };
    // Declared before the platform and the director, so it is destroyed after them and the files
    // outlive any load still under way.
    const zelvit::test::TempFolder folder;
    ASSERT_TRUE(HeadlessPlatform::savePng({1, 1, {1, 2, 3, 255}}, folder.path() / "dot.png"));
    EagerPlatform platform({.packagePath = folder.path(), .writablePath = {}});
    Director director(platform);

    std::vector<bool> loaded;
    // The missing file stands between two good ones, so its answer must keep its place even if it
    // is known sooner.
    for (const char* file : {"dot.png", "absent.png", "dot.png"})
        assets().loadTextureAsync(file, [&, asker = std::this_thread::get_id()](Texture* texture) {
            EXPECT_EQ(std::this_thread::get_id(), asker);
            // The pointer turns into a bool, so a null texture is noted as false.
            loaded.push_back(texture);
        });
    // The number of steps is left open because decoding may take any time; a request that got no
    // answer would keep this loop running.
    while (loaded.size() < 3)
        director.step();
    EXPECT_THAT(loaded, ElementsAre(true, false, true));

    // The director may end while a load is under way.
    assets().loadTextureAsync("dot.png", [](Texture*) { ADD_FAILURE(); });
}

} // namespace
} // namespace engine
