// What the renderer really puts on the surface.

#include "engine/PackageFixture.h"

namespace engine {
namespace {

// Small scenes are drawn from an atlas of coloured squares, and the tests compare exact pixels,
// counts of lit pixels and the number of draw calls. The Render fixture writes and loads that
// atlas before each test body, so frames can be used by name at once. Sprites are placed by their
// centre: a 100-point square at 100 covers 50 to 150. Blended colours go through this matcher,
// which allows each channel but alpha to be off by 2. The last test does without the fixture,
// because it creates and destroys platforms and directors itself.
MATCHER_P(IsAbout, color, "")
{
    return std::abs(arg.r - color.r) <= 2 && std::abs(arg.g - color.g) <= 2 && std::abs(arg.b - color.b) <= 2;
}

class Render : public PackageFixture {
protected:
    Render() { loadAtlas(); }
};

TEST_F(Render, BlendsNormallyAndAdditivelyInOneDrawCall)
{
    for (const float x : {100, 300})
        add(Sprite::fromFrame("red"), {x, 100});
    add(Sprite::fromFrame("green"), {100, 100})->setOpacity(128);
    add(Sprite::fromFrame("green"), {300, 100})->setBlend(Blend::Add);
    draw();

    // Green at opacity 128 leaves 255 - 128 = 127 of the red below it, while adding keeps both
    // channels full.
    EXPECT_THAT(pixel(100, 100), IsAbout(Color4{127, 128, 0}));
    EXPECT_THAT(pixel(300, 100), IsAbout(Color4{255, 255, 0}));
    EXPECT_EQ(pixel(200, 100), black);
    EXPECT_EQ(shot.drawCalls, 1);
}

TEST_F(Render, LooseImagesArePremultipliedAndTrimmedFramesKeepTheirPlace)
{
    writePng("glass.png", squares(50, {{255, 255, 255, 64}}));
    write("trimmed.plist", R"(<frames version="1" textureWidth="400" textureHeight="100">
        <frame name="corner" x="10" y="10" w="20" h="20" left="80" top="0" width="100" height="100"/></frames>)");
    assets().addFrames("trimmed.plist", "atlas.pvr.ccz");
    add(Sprite::fromFile("glass.png"), {300, 100});
    add(Sprite::fromFrame("corner"), {100, 100});
    draw();

    // White with alpha 64 over black has to come out as 64.
    EXPECT_THAT(pixel(300, 100), IsAbout(Color4{64, 64, 64}));
    // The untrimmed frame covers 50 to 150, so a piece with left 80 and top 0 lands at 130 to 150
    // on both axes.
    EXPECT_EQ(pixel(140, 140), red);
    EXPECT_EQ(litCount({{0, 0}, {200, 200}}), 20 * 20);
}

TEST_F(Render, BatchesByTextureButKeepsTheOrderOfWhatOverlaps)
{
    writePng("white.png", squares(100, {white}));
    for (const int y : {100, 300, 500})
        for (int i = 0; i < 4; ++i)
            add(i % 2 ? Sprite::fromFile("white.png") : Sprite::fromFrame("red"), {100 + 40 * i, y});
    add(ColorLayer::create(blue), {-700, 0});
    draw();

    for (const int y : {100, 300, 500})
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(pixel(70 + 40 * i, y), i % 2 ? white : red) << i;
    // Squares overlap within a row but not between rows, so the three rows can share their
    // batches: red, white, red, white. Drawing row after row would take 12 calls. The layer left
    // of the view must not add another.
    EXPECT_EQ(shot.drawCalls, 4);
}

TEST_F(Render, StencilsClipByAlphaNestAndLeaveNothingBehind)
{
    // The stencil gets its position here and the clipping node stays at the origin, so these are
    // scene coordinates.
    const auto stencilAt = [](const char* frame, Vec2 position) {
        Sprite* stencil = Sprite::fromFrame(frame);
        stencil->setPosition(position);
        return ClippingNode::create(stencil, 0.5f);
    };
    Node* outer = add(stencilAt("half", {100, 100}));
    add(ColorLayer::create(white), {0, 0}, 0, outer);
    add(ColorLayer::create(green), {0, 0}, 0, add(stencilAt("red", {100, 150}), {0, 0}, 0, outer));
    add(ColorLayer::create(blue), {0, 0}, 0, add(stencilAt("red", {400, 400})));
    add(Sprite::fromFrame("red"), {400, 800});
    draw();

    EXPECT_EQ(pixel(75, 75), white);
    EXPECT_EQ(pixel(75, 125), green);
    EXPECT_EQ(pixel(400, 400), blue);
    EXPECT_EQ(pixel(400, 800), red);
    // The opaque half of the outer stencil shows 50 by 100 pixels. The inner green lies wholly
    // within them and adds none. The blue square and the unclipped red sprite add 100 by 100 each.
    EXPECT_EQ(litCount(), 50 * 100 + 2 * 100 * 100);
}

TEST_F(Render, ScrollViewsClipAlsoInsideBlackBars)
{
    auto* view = add(ScrollView::create({200, 100}), {100, 300});
    view->container()->addChild(ColorLayer::create(green));
    add(Sprite::fromFrame("red"), {640, 800});
    draw();
    EXPECT_EQ(litCount({{100, 300}, {200, 100}}), 200 * 100);
    EXPECT_EQ(litCount(), 200 * 100 + 50 * 100);

    // The scene shrinks by 568 / 1136 = 0.5 to a width of 320, leaving bars of 100 on both sides.
    // The view's corner moves to 100 + 50 = 150, and the red sprite must still be cut at the
    // scene's edge instead of reaching into the bar.
    director.view().setFrameSize({520, 568});
    draw();
    EXPECT_EQ(litCount({{150, 150}, {100, 50}}), 100 * 50);
    EXPECT_EQ(litCount({{0, 0}, {520, 568}}), 100 * 50 + 25 * 50);
}

TEST_F(Render, RadialTimerSweepsFromTwelveOClock)
{
    auto* timer = add(ProgressTimer::create("red", ProgressTimer::Type::Radial), {100, 100});
    // Clockwise from the top right.
    const auto quadrants = [&] {
        draw();
        std::vector<long> percentages;
        for (const Vec2 corner : {Vec2{100, 100}, {100, 50}, {50, 50}, {50, 100}})
            percentages.push_back(std::lround(litCount({corner, {50, 50}}) / 250.0) * 10);
        return percentages;
    };
    timer->setPercentage(25);
    EXPECT_THAT(quadrants(), testing::ElementsAre(100, 0, 0, 0));
    timer->setPercentage(62.5f);
    // 62.5 percent is two and a half quadrants.
    EXPECT_THAT(quadrants(), testing::ElementsAre(100, 100, 50, 0));
    timer->setReversed(true);
    EXPECT_THAT(quadrants(), testing::ElementsAre(0, 50, 100, 100));
}

TEST_F(Render, MotionStreakFollowsThePathAndFades)
{
    writePng("trace.png", squares(8, {white}));
    auto* streak = add(MotionStreak::create(0.5f, 10, 30, {}, "trace.png"));
    for (int i = 0; i <= 10; ++i) {
        streak->setPosition({100 + 20 * i, 500});
        frames(1);
    }
    draw();
    // The path runs from x = 100 to 300. Its oldest part is only ten steps old, so it is dimmer
    // but still lit.
    EXPECT_EQ(litCount(), 200 * 30);
    EXPECT_LT(pixel(110, 500).r, pixel(290, 500).r);

    // 31 steps last just over the half second that the streak takes to fade.
    frames(31);
    draw();
    EXPECT_EQ(litCount(), 0);
}

TEST(RenderLifetime, TexturesWorkAcrossDirectorsAndPlatforms)
{
    const zelvit::test::TempFolder folder;
    for (std::uint8_t shade = 10; shade < 30; shade += 10) {
        HeadlessPlatform platform({.packagePath = folder.path(), .writablePath = {}, .frameSize = {64, 114}});
        for (const std::uint8_t blueness : {100, 200}) {
            // The same path gets a new colour for each director, so a texture kept from an earlier
            // one would show.
            ASSERT_TRUE(
                HeadlessPlatform::savePng({1, 1, {shade, 0, blueness, 255}}, folder.path() / "dot.png"));
            Director director(platform);
            director.openView("test");
            Scene* scene = Scene::create();
            Sprite* dot = Sprite::fromFile("dot.png");
            // Large enough to cover the whole surface, so the first pixel belongs to the dot.
            dot->setScale(5000);
            scene->addChild(dot);
            director.replaceScene(scene);
            director.step();
            const auto pixels = platform.takeShot(director).value().image.pixels;
            EXPECT_THAT(std::span(pixels).first(3), testing::ElementsAre(shade, 0, blueness));
        }
    }
}

} // namespace
} // namespace engine
