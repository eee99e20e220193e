/*
 * Plays a stage by repeating step() until the result dialog comes or a condition holds. A step
 * does the first thing that applies: answer an open dialog, follow a lesson, buy an offer, or make
 * the move that nextMove picks from the view. With nothing to do it lets a short time pass. look()
 * holds back what is too new to react to and keeps seenSince_ and started_ in line with the
 * screen, so it has to run before shop and nextMove.
 */
#include "support/LevelPlayer.h"

#include "level/dialogs/ClosingLoseLayer.h"
#include "level/dialogs/ClosingWinLayer.h"
#include "level/dialogs/OverTimeLayer.h"
#include "level/kitchen/FoodIngredients.h"
#include "level/scene/GameScene.h"
#include "support/Lessons.h"

#include <algorithm>
#include <cmath>

namespace zelvit::test {
namespace {

constexpr double secondsBetweenLooks = 0.1;
/// An ingredient takes this long to show in its bubble, and a second tap on fries any sooner is a double tap.
constexpr double shortestTapSeconds = 0.22;
/// The shelves slide in for this long.
constexpr double slideSeconds = 0.6;
/// Longer than a stage with overtime whose last guests all wait until they walk out.
constexpr double longestStageSeconds = 400;

constexpr int closeButton = 0;
constexpr int confirmButton = 1;

template <class T>
bool is(const Node* node)
{
    return dynamic_cast<const T*>(node) != nullptr;
}

} // namespace

LevelPlayer::Outcome LevelPlayer::play()
{
    // This condition never holds, so only the result dialog or an exception ends the play.
    playUntil([] { return false; });
    const KitchenView view = KitchenView::of(game_, level());
    outcome_.won = std::ranges::any_of(level()->children(), is<ClosingWinLayer>);
    outcome_.stars = view.stars;
    outcome_.money = view.money;
    game_.settle();
    return outcome_;
}

bool LevelPlayer::playUntil(const std::function<bool()>& condition)
{
    const double deadline = game_.secondsPlayed() + longestStageSeconds;
    while (!condition()) {
        if (isOver())
            return false;
        if (game_.secondsPlayed() > deadline)
            throw std::runtime_error("the stage does not end");
        step();
    }
    return true;
}

Node* LevelPlayer::level() const
{
    Node* level = game_.isRunning() ? runningScene()->childByTag<GameScene>(TAG_GAME_LAYER) : nullptr;
    if (!level)
        throw std::runtime_error("no stage is running");
    return level;
}

Node* LevelPlayer::dialog() const
{
    Node* topmost = nullptr;
    // Later children replace earlier ones, so the last dialog in child order is the answer.
    for (Node* child : level()->children())
        if (is<Dialog>(child))
            topmost = child;
    return topmost;
}

bool LevelPlayer::isOver() const
{
    return std::ranges::any_of(level()->children(), [](const Node* child) {
        return is<ClosingWinLayer>(child) || is<ClosingLoseLayer>(child);
    });
}

void LevelPlayer::step()
{
    if (Node* open = dialog())
        return answer(open);
    if (GameScene::gIsGuideing || level()->childByTag(TAG_GUIDE)) {
        // A lesson step counts as one tap, however many it took to get through.
        outcome_.taps += static_cast<int>(followLesson(game_).size());
        return;
    }

    const KitchenView view = look();
    // The shelves come when the stage starts.
    if (std::ranges::none_of(view.supplies, isIngredient, &KitchenView::Supply::id))
        return game_.wait(secondsBetweenLooks);
    if (shop(view))
        return;

    std::vector<int> cooking;
    // The view does not show yet what was just started, so nextMove is told of it separately.
    for (const auto& [tool, dish] : started_)
        cooking.push_back(dish);
    const auto move = nextMove(view, cooking);
    if (!move)
        return game_.wait(secondsBetweenLooks);

    // There is one entry for each machine, so a new start replaces the old one. look() removes it
    // once the dish has been noticed or the machine is free again.
    if (move->startsDish != 0)
        started_[recipeOf(move->startsDish).tool()] = move->startsDish;
    tap(move->tap);
    if (!move->restock.empty())
        orderByPhone(move->restock);
}

void LevelPlayer::answer(Node* open)
{
    // std::exchange answers the old flag, so this branch runs for the first overtime offer alone.
    // If an overtime layer is found again, it is closed by the next branch.
    if (is<OverTimeLayer>(open) && !std::exchange(outcome_.overtimeOffered, true)) {
        game_.settle();
        tapButton(options_.buysOvertime ? confirmButton : closeButton, open);
    } else if (const auto* shown = static_cast<Dialog*>(open);
               !shown->isArriving() && !shown->isClosing() && game_.button(closeButton, open)) {
        tapButton(closeButton, open);
    } else {
        // While the dialog slides in or out, or has no close button, a frame passes and the next
        // step looks again.
        game_.frame();
    }
}

KitchenView LevelPlayer::look()
{
    KitchenView view = KitchenView::of(game_, level());
    const double now = game_.secondsPlayed();
    // The table is rebuilt on each look and carries over only what is still there, so a thing that
    // goes and comes back counts as new. With a reaction time of 0.3, an order first seen at 10.0
    // is held back at 10.2 and let through at 10.3. The 0.001 keeps rounding from costing one more
    // look.
    const auto before = std::exchange(seenSince_, {});
    const auto isFresh = [&](Sight sight, int place) {
        const auto known = before.find({sight, place});
        const double since = seenSince_[{sight, place}] = known == before.end() ? now : known->second;
        return now - since < options_.pace.reactionSeconds - 0.001;
    };

    std::erase_if(view.orders, [&](const auto& order) { return isFresh(Sight::Order, order.seat); });
    // Guests seen first come first, and those first seen in the same look keep their order. The
    // filter above has already filled in a time for each seat.
    std::ranges::stable_sort(view.orders, {}, [&](const auto& order) {
        return seenSince_[{Sight::Order, order.seat}];
    });
    // A heap has no id, so its rounded x stands in for one.
    std::erase_if(view.heaps,
                  [&](Vec2 heap) { return isFresh(Sight::Heap, static_cast<int>(std::lround(heap.x))); });
    // A dish too new to react to keeps its entry and tick but loses its id, which reads as a
    // picture that has not appeared. The holding slot, tool 0, is exempt.
    for (auto& dish : view.dishes) {
        if (dish.tool != 0 && isFresh(Sight::Dish, dish.tool))
            dish.id = 0;
        if (dish.id != 0)
            started_.erase(dish.tool);
    }
    for (const auto& station : view.stations)
        started_.erase(station.tool);
    return view;
}

bool LevelPlayer::shop(const KitchenView& view)
{
    for (const auto& offer : view.offers) {
        // The insert succeeds once for each tag, so an offer that was turned down is not asked
        // about again.
        if (options_.buys && offersWeighed_.insert(offer.tag).second &&
            options_.buys(offer.tag, offer.price)) {
            // The shelves may still be sliding in.
            game_.wait(slideSeconds);
            tap(game_.button(offer.tag, level())->worldBox().centre());
            return true;
        }
    }
    return false;
}

void LevelPlayer::orderByPhone(const std::vector<int>& items)
{
    const Weak<Dialog> phone = static_cast<Dialog*>(dialog());
    // Its cells and buttons take no tap until it has arrived.
    const auto hasArrived = [&] { return !phone || !phone->isArriving(); };
    // The wait also ends when the phone goes away, which is why `phone` is tested again below.
    if (!phone || !game_.button(confirmButton, phone) || !game_.waitUntil(hasArrived, 1))
        return;

    // The cells are collected anew for each item. An item that is listed twice is tapped twice.
    for (const int item : items) {
        // The phone, and its cells with it, may go while the player taps them.
        std::vector<Weak<FoodIngredients>> cells;
        for (FoodIngredients* cell :
             phone ? game_.all<FoodIngredients>(phone) : std::vector<FoodIngredients*>())
            cells.emplace_back(cell);
        for (const Weak<FoodIngredients>& cell : cells)
            if (cell && pictureNumber(cell.get(), isDrink(item) ? "finish2_" : "food_") == item)
                tap(cell->worldBox().centre());
    }
    if (phone)
        tapButton(confirmButton, phone);
}

void LevelPlayer::tap(Vec2 point)
{
    // The wait counts from before the tap, so time spent in the tap itself is not added on top. At
    // 2 taps a second the next is due after 0.5 s; at 10 it would be 0.1 s, which is raised to
    // 0.22 s.
    const double next = game_.secondsPlayed() + std::max(1 / options_.pace.tapsPerSecond, shortestTapSeconds);
    game_.tap(point);
    ++outcome_.taps;
    game_.wait(next - game_.secondsPlayed());
}

void LevelPlayer::tapButton(int tag, Node* open)
{
    tap(game_.button(tag, open)->worldBox().centre());
}

} // namespace zelvit::test
