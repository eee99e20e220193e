// Ownership, geometry, the view's fit and text formatting.

#include "engine/SceneFixture.h"

namespace engine {
namespace {

using Nodes = SceneFixture;

// A node without a parent survives the call that made it and goes when the frame ends. Taking a
// parent off the scene likewise leaves its child alive until the next frame.
TEST_F(Nodes, LiveToTheEndOfTheFrameUnlessKept)
{
    const Weak<Node> loose = Node::create();
    const Weak<Node> parent = add(Node::create());
    const Weak<Node> child = add(Node::create(), {}, 0, parent);
    frames(1);
    EXPECT_EQ(loose.get(), nullptr);

    parent->removeFromParent();
    EXPECT_NE(child.get(), nullptr);
    frames(1);
    EXPECT_EQ(child.get(), nullptr);
}

TEST_F(Nodes, TurnClockwiseAboutTheirAnchorWhileLayersIgnoreItForPosition)
{
    Node* node = add(Node::create(), {100, 100}, 0, add(Layer::create(), {10, 0}));
    node->setSize({20, 40});
    node->setAnchor(Anchor::middleBottom);
    node->setScale(2);
    node->setRotation(90);

    // The anchor lands at (110, 100). The point is 40 above it, doubled to 80, and the clockwise
    // quarter turn lays that to the right: 110 + 80 = 190.
    const Vec2 top = node->toWorld({10, 40});
    EXPECT_NEAR(top.x, 190, 1e-3);
    EXPECT_NEAR(top.y, 100, 1e-3);
    EXPECT_TRUE(node->containsWorldPoint({180, 115}));
    node->setScale(0);
    // The point is the anchor itself, yet a node scaled to nothing has no area and no inverse to
    // map it back with.
    EXPECT_FALSE(node->containsWorldPoint({110, 100}));
}

TEST(View, WidensUpToThreeByFourAndIsLetterboxedBeyond)
{
    struct Case {
        Size frame;
        float visibleWidth;
        Size viewport;
    };
    // The widest view is 1136 * 3 / 4 = 852. A frame of 320 x 1000 fits 640 across at half size,
    // so its height is 1136 / 2 = 568 and bars fill the rest.
    const Case cases[] = {
        {{1080, 1920}, 640, {1080, 1920}},
        {{768, 1024}, 852, {768, 1024}},
        {{2000, 1136}, 852, {852, 1136}},
        {{320, 1000}, 640, {320, 568}},
    };
    for (const Case& c : cases) {
        View view;
        view.setFrameSize(c.frame);
        view.setDesignResolution({640, 1136});
        EXPECT_EQ(view.visibleSize().width, c.visibleWidth);
        EXPECT_EQ(view.viewport().size, c.viewport);
        const Vec2 port = view.viewport().origin;
        // Touches count y from the top and the viewport from the bottom, so this is the viewport's
        // lower left corner.
        EXPECT_EQ(view.toVisible({port.x, c.frame.height - port.y}), Vec2(0, 0));
        EXPECT_EQ(view.toVisible({c.frame.width / 2, port.y}), Vec2(c.visibleWidth / 2, 1136));
    }
}

TEST(Format, FillsPlaceholdersAndSurvivesAnyPattern)
{
    // 1.25 lies exactly between two results, and the even digit wins: 1.2.
    EXPECT_EQ(formatText("%d:%02d %s %.1f 5%%", -3, 7u, "x", 0.25f + 1), "-3:07 x 1.2 5%");
    EXPECT_EQ(formatText("%s and %d", 4), "4 and %d");
    EXPECT_EQ(formatText("%n %x {} 100%", 1, 2), "%n %x {} 100%");
    EXPECT_LT(formatText("%2147483647999d", 1).size(), 100u);
}

} // namespace
} // namespace engine
