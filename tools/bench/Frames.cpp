// The usual frame of the two heaviest screens.

#include "PlayersMachine.h"
#include "level/dialogs/PhoneLayer.h"
#include "level/guests/Guest.h"
#include "level/kitchen/StationClock.h"
#include "level/scene/GameScene.h"
#include "support/LevelPlayer.h"
#include "support/Progress.h"

namespace zelvit::bench {
namespace {

// The measure may be a pointer to a data member or to a member function of Frame, since
// std::invoke reads through either. The cast lets the int and long figures, such as drawCalls and
// allocations, share one median.
double medianOf(const std::vector<Frame>& frames, auto measure)
{
    std::vector<double> values;
    for (const Frame& frame : frames)
        values.push_back(static_cast<double>(std::invoke(measure, frame)));
    return median(values);
}

/// Frames take turns with the yardstick, so that whatever else the computer does slows both alike.
std::vector<Frame> measureDrawing(
    const std::string& screen, Game& game, PlayersMachine& machine, int count,
    const std::function<void()>& beforeFrame = [] {})
{
    // Throws away what was recorded on the way here, so that the figures below cover just the
    // frames of this loop.
    machine.takeFrames();
    std::vector<double> quads;
    for (int i = 0; i < count; ++i) {
        // The quad and beforeFrame run between two frames, so their time lands in the next frame's
        // inputMs and leaves stepMs and drawMs untouched.
        quads.push_back(machine.timeOneQuad());
        beforeFrame();
        game.frame();
    }
    const auto frames = machine.takeFrames();
    const double drawing = medianOf(frames, &Frame::drawMs);
    const double ratio = drawing / median(quads);
    // Time is judged by the median but calls by the worst frame, so a single frame with 101 calls
    // misses the target.
    const int calls = std::ranges::max(frames, {}, &Frame::drawCalls).drawCalls;
    printRow("drawn frame, " + screen,
             fmt::format("{:.2f} ms: {:.1f} times a clear and one full-screen quad ({:.2f} ms)", drawing,
                         ratio, median(quads)),
             "at most 5 times", ratio <= 5);
    printRow("draw calls, " + screen, std::to_string(calls), "at most 100", calls <= 100);
    return frames;
}

/// The first machines, which take long enough over a dish to be measured at work.
test::Saved withSlowMachines(test::Saved saved)
{
    for (const int group : {GROUP_GRILL, GROUP_FRIES_MACHINE})
        for (int level = 1; level <= 4; ++level)
            saved[StoreKey::upgradeActive(group + level)] = level == 1;
    return saved;
}

/// Plays the stage up to a fever, then lets the seats fill and starts the stations that stand idle. False
/// when that does not bring everything together.
bool playToBusiestMoment(Game& game)
{
    const auto look = [&] { return test::KitchenView::of(game, game.find<GameScene>()); };
    if (!test::LevelPlayer(game).playUntil([&] { return gameData().feverOn && !game.find<PhoneLayer>(); }))
        return false;
    // Each look is a fresh view, because taps and waiting change the kitchen. The loop ends with
    // four orders, or with the fever if that runs out first.
    while (gameData().feverOn && look().orders.size() < 4) {
        for (const Vec2 heap : look().heaps)
            game.tap(heap);
        game.wait(0.1);
    }
    // What is not an ingredient counts as 0, so max picks the ingredient with the most portions
    // left.
    const auto portions = [](const auto& supply) { return isIngredient(supply.id) ? supply.available() : 0; };
    for (const auto& station : look().stations) {
        // The loop's station comes from the view taken when the loop began. Whether it is on is
        // asked anew, since the taps for the station before may have changed that.
        if (!look().station(station.tool)->tick.isOn)
            game.tap(station.tick.point);
        game.tap(std::ranges::max(look().supplies, {}, portions).tick.point);
        game.wait(0.3);
        if (const MenuItem* cook = game.button(station.tool))
            game.tap(cook);
    }
    // The taps and waits above take game time, so the fever may be over or a guest gone by now.
    return gameData().feverOn && game.all<Guest>().size() == 4 && game.all<StationClock>().size() == 2;
}

void reachBusiestMoment(Game& game)
{
    // Tries ten levels from the last one down. A stage that does not get there is played out and
    // its result closed, so that the next try starts from the map.
    for (int level = levelCount; level > levelCount - 10; --level) {
        test::enterStage(game, level);
        if (playToBusiestMoment(game))
            return;
        test::LevelPlayer(game).play();
        returnToMap(game);
    }
    throw std::runtime_error("no stage had four guests, a fever and both stations at work");
}

} // namespace

void measureFrames()
{
    PlayersMachine machine;
    Game game(machine.running(withSlowMachines(finishedGame())));
    game.goToMap();
    game.wait(1);

    // From the top of the map to its foot.
    measureDrawing("scrolling map", game, machine, 280,
                   [] { director().wheel(visibleSize().centre(), -1.f / 3); });

    machine.drawing = Drawing::Seldom;
    reachBusiestMoment(game);
    machine.drawing = Drawing::Always;
    const auto frames = measureDrawing("busiest level", game, machine, 120);
    const double step = medianOf(frames, &Frame::stepMs);
    printRow("game step without drawing, busiest level", fmt::format("median {:.3f} ms", step),
             "at most 0.15 ms", step <= 0.15);
    // The target looks at the median, so it still holds when a minority of the frames allocate.
    const auto withoutAny = std::ranges::count(frames, 0, &Frame::allocations);
    printRow("allocations, busiest level", fmt::format("none in {} of {} frames", withoutAny, frames.size()),
             "none in a steady frame", medianOf(frames, &Frame::allocations) == 0);
}

} // namespace zelvit::bench
