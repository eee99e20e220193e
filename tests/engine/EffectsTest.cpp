// Armatures and particles.

#include "engine/PackageFixture.h"

namespace engine {
namespace {

class Effects : public PackageFixture {
protected:
    /// A red square that slides 300 to the right in a second and then turns green, with a half blue one that
    /// hangs 200 above it.
    Armature* addCart()
    {
        writeAtlas();
        // The body starts at x 50 and ends at 350, with the cart's centre at (100, 100) in the
        // scene; it is thus seen at 100 first and at 400 last.
        write("cart.xml", R"(<skeleton version="1"><armature name="cart" width="100" height="100">
            <bone name="body" picture="red" x="50" y="50"/>
            <bone name="flag" parent="body" picture="half" y="200" pivotX="0"/>
            <movement name="slide" duration="1" loop="false">
              <track bone="body"><key time="0"/><key time="1" x="350" picture="green"/></track>
            </movement>
            <movement name="tip" duration="1" loop="true">
              <track bone="body"><key time="0" rotation="90" ease="hold"/><key time="1" rotation="0"/></track>
            </movement></armature></skeleton>)");
        assets().addSkeleton("atlas.pvr.ccz", "atlas.plist", "cart.xml");
        return add(Armature::create("cart"), {100, 100});
    }

    /// Ten-point dots that stand still for half a second.
    ParticleSystem* addEmitter(const std::string& attributes, Vec2 position = {100, 100})
    {
        writePng("dot.png", squares(4, {white}));
        write(attributes, R"(<particles version="1" texture="dot.png" )" + attributes +
                              R"(><life value="0.5"/><startSize value="10"/></particles>)");
        return add(ParticleSystem::create(attributes), position);
    }
};

TEST_F(Effects, ArmatureMovesItsBonesAndStaysOnTheLastPose)
{
    Armature* cart = addCart();
    cart->play("slide");
    frames(30);
    // The 30 frames that follow must not count. The slide stays at half a second, 150 to the
    // right, where the square spans 200 to 300.
    director.pause();
    frames(30);
    draw();
    EXPECT_EQ(pixel(205, 100), red);
    EXPECT_EQ(pixel(195, 100), black);
    EXPECT_EQ(pixel(275, 300), blue);

    director.resume();
    // With the 30 frames before the pause this makes 70, past the 60 of the movement, so it has
    // ended on its last key, with the green picture.
    frames(40);
    draw();
    EXPECT_FALSE(cart->isPlaying());
    EXPECT_EQ(pixel(400, 100), green);

    // Goes back to the first pose without a frame in between, picture included.
    cart->rewind();
    draw();
    EXPECT_EQ(pixel(100, 100), red);
}

TEST_F(Effects, ArmatureLoopsAsAuthoredOrAsAsked)
{
    Armature* cart = addCart();
    cart->play(1);
    // 100 frames are one round and two thirds. The first key holds its 90 degrees until the next,
    // so the flag, 200 above the body, now lies 200 to its right.
    frames(100);
    draw();
    EXPECT_TRUE(cart->isPlaying());
    EXPECT_EQ(pixel(300, 75), blue) << "a child turns clockwise with its parent";

    // The argument beats the file both ways: "tip" is authored to loop and stops here, "slide" is
    // authored to stop and goes on below. 61 frames are just over one round.
    cart->play(1, Armature::Loop::Once);
    frames(61);
    EXPECT_FALSE(cart->isPlaying());
    cart->play(0, Armature::Loop::Forever);
    frames(61);
    EXPECT_TRUE(cart->isPlaying());

    cart->play(2);
    EXPECT_THAT(assets().missing(), testing::ElementsAre("cart movement 2"));
}

TEST_F(Effects, ParticlesKeepToTheirRateCountAndDurationAndLeaveTheGamesDiceAlone)
{
    // A copy, taken before any particle is born. If the particles drew from the game's generator,
    // the two would differ at the end of the test.
    Random untouched = rng();
    const Weak<ParticleSystem> burst = addEmitter(R"(count="50" rate="60" duration="0.25")");
    ParticleSystem* endless = addEmitter(R"(count="5" rate="600" duration="-1")");
    burst->setRemovesWhenFinished(true);
    frames(20);
    // A quarter of a second at 60 a second gives about 15, and none has yet reached the end of its
    // half second.
    EXPECT_NEAR(burst->particleCount(), 16, 1);
    EXPECT_EQ(endless->particleCount(), 5);

    // By frame 50 the last dot of the burst, born near frame 15, is more than 30 frames old, so
    // the system has removed itself and the weak pointer is empty.
    frames(30);
    EXPECT_FALSE(burst);
    EXPECT_EQ(endless->particleCount(), 5);
    endless->stop();
    frames(31);
    EXPECT_EQ(endless->particleCount(), 0);
    EXPECT_EQ(rng().next(), untouched.next());
}

TEST_F(Effects, ParticlesStayBehindUnlessTheyFollow)
{
    ParticleSystem* trail = addEmitter(R"(count="1" follow="false")", {100, 100});
    ParticleSystem* halo = addEmitter(R"(count="1" follow="true")", {100, 300});
    // The dots must be born before the emitters move, or both would start at the new place.
    frames(1);
    trail->setX(200);
    halo->setX(200);
    frames(1);
    draw();
    EXPECT_EQ(pixel(100, 100), white);
    EXPECT_EQ(pixel(200, 300), white);
    // Two dots of 10 x 10. More would mean that one was also drawn at its other place.
    EXPECT_EQ(litCount(), 200);
}

} // namespace
} // namespace engine
