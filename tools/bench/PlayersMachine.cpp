/*
 * Steps, draws and times one frame at a time, on an offscreen surface and with the mixer for
 * sound. The director is stepped first, then isDue decides whether to draw, and the record is kept
 * until takeFrames hands it out. Clock and allocation count are carried from the end of one frame
 * to the next, so that taps in between are counted too.
 */
#include "PlayersMachine.h"

#include "core/app/LoadingScene.h"
#include "core/app/WelcomeScene.h"

#include <thread>

namespace zelvit::bench {
namespace {

/// Starting an action, or the harness looking through the nodes.
constexpr long allocationsOfSmallChange = 24;

// The count of undrawn frames includes the one in question, so Seldom draws at the 600th. OnChange
// draws at the 15th, or sooner when more than 24 allocations were made since the last frame.
bool isDue(Drawing drawing, int framesUndrawn, long allocations)
{
    switch (drawing) {
    case Drawing::OnChange: return framesUndrawn >= 15 || allocations > allocationsOfSmallChange;
    case Drawing::Seldom: return framesUndrawn >= 600;
    default: return true;
    }
}

std::unique_ptr<OffscreenSurface> openSurface()
{
    auto surface = OffscreenSurface::open(Game::Options{}.size);
    if (!surface)
        throw std::runtime_error("there is no OpenGL ES 2 to draw with");
    return surface;
}

// Looks at the first child alone, so the scene must have at least one.
template <class T>
bool shows(const Scene* scene)
{
    return dynamic_cast<const T*>(scene->children().front().get()) != nullptr;
}

} // namespace

PlayersMachine::PlayersMachine()
    : surface_(openSurface()),
      audio_(test::packageFolder(), [](const std::string& file) { assets().reportMissing(file); })
{
}

Game::Options PlayersMachine::running(test::Saved saved)
{
    // The options point to this machine, so it must outlive the game made from them.
    return {.saved = std::move(saved), .syncsToDisk = true, .machine = this};
}

void PlayersMachine::runFrame(Director& director)
{
    const long allocationsBefore = allocationCount();
    Frame frame{.inputMs = nowMs() - lastFrameEnd_};
    frame.stepMs = millisecondsFor([&] { director.step(); });
    Scene* scene = director.runningScene();
    frame.changesScene = std::exchange(lastScene_, scene) != scene;

    const bool isStarting = shows<WelcomeScene>(scene) || shows<LoadingScene>(scene);

    if (frame.changesScene || isDue(isStarting ? Drawing::OnChange : drawing, ++framesUndrawn_,
                                    allocationCount() - allocationsUntilLastFrame_)) {
        frame.drawMs = millisecondsFor([&] { draw(director); });
        frame.drawCalls = renderer_.drawCalls();
        framesUndrawn_ = 0;
    }
    // Read before the uploads and the push_back below, which are not the frame's own work.
    frame.allocations = allocationCount() - allocationsBefore;

    // The seconds before the map pass in no time here. On a player's machine too, the map comes
    // a second after the last texture is decoded.
    while (isStarting && director.assets().uploadAhead(renderer_))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!isStarting)
        frames_.push_back(frame);
    allocationsUntilLastFrame_ = allocationCount();
    lastFrameEnd_ = nowMs();
}

void PlayersMachine::draw(Director& director)
{
    director.draw(renderer_);
    director.assets().uploadAhead(renderer_);
    surface_->finish();
}

double PlayersMachine::timeOneQuad()
{
    // Fetched before the clock starts, so that looking it up is not part of the yardstick.
    const SpriteFrame& screenSized = assets().image("wu2.png");
    return millisecondsFor([&] {
        renderer_.beginFrame(director().view());
        renderer_.drawFrame(screenSized, {}, {255, 255, 255, 255});
        renderer_.endFrame();
        surface_->finish();
    });
}

} // namespace zelvit::bench
