#include "support/player/Tactics.h"

#include <algorithm>

namespace zelvit::test {
namespace {

using Choice = std::optional<Move>;
using Dish = KitchenView::Dish;
using Order = KitchenView::Order;
using Station = KitchenView::Station;
using Supply = KitchenView::Supply;

constexpr int fullHearts = 5;
constexpr int friesKeptReady = 2;
/// About how often a guest comes.
constexpr int secondsPerGuest = 5;

bool contains(const std::vector<int>& items, int item)
{
    return std::ranges::find(items, item) != items.end();
}

bool takeOut(std::vector<int>& items, int item)
{
    const auto found = std::ranges::find(items, item);
    if (found == items.end())
        return false;
    items.erase(found);
    return true;
}

/// A recipe without its tool.
std::vector<int> partsOf(int dish)
{
    const auto items = recipeOf(dish).items();
    return {items.begin(), items.end() - 1};
}

/// What the tray still lacks for the dish; nothing at all when it holds something else.
std::optional<std::vector<int>> lacking(const Station& station, int dish)
{
    std::vector<int> parts = partsOf(dish);
    for (const auto& portion : station.tray)
        if (!takeOut(parts, portion.id))
            return std::nullopt;
    return parts;
}

/// A drink costs three times its price, which rises by 3 from one drink to the next.
int restockPrice(int id)
{
    return isDrink(id) ? 3 * (5 + 3 * (id - firstDrink)) : 24;
}

class Tactics {
public:
    Tactics(const KitchenView& view, std::vector<int> cooking) : view_(view) { listWork(std::move(cooking)); }

    Choice choose() const
    {
        // The most pressing first.
        for (const auto consider :
             {&Tactics::rescueGuest, &Tactics::collect, &Tactics::clearStations, &Tactics::restockWhatIsOut,
              &Tactics::finishOrders, &Tactics::cookOrders, &Tactics::serveSides, &Tactics::loadWhileWaiting,
              &Tactics::cheerGuest, &Tactics::restockAhead, &Tactics::fryAhead})
            if (Choice move = (this->*consider)())
                return move;
        return {};
    }

private:
    /// Works out what the orders need beyond what is cooking or ready.
    void listWork(std::vector<int> made)
    {
        for (const Dish& dish : view_.dishes)
            made.push_back(dish.id);
        for (const Supply& supply : view_.supplies)
            if (isFriesDish(supply.id))
                made.insert(made.end(), supply.count, supply.id);
        for (const Station& station : view_.stations)
            for (const auto& portion : station.tray)
                made.push_back(portion.id);

        for (const Order& order : view_.orders)
            for (const int item : order.wants)
                need(item, made);
    }

    void need(int item, std::vector<int>& made)
    {
        if (takeOut(made, item))
            return;
        if (!isDish(item)) {
            ++demand_[item];
            return;
        }
        for (const int part : partsOf(item))
            need(part, made);
        toCook_.push_back(item);
    }

    int demandFor(int id) const { return demand_.contains(id) ? demand_.at(id) : 0; }

    int guestsToCome() const
    {
        const int byTheClock = view_.secondsLeft / secondsPerGuest;
        return view_.guestsLeft
                   ? std::min(byTheClock, *view_.guestsLeft - static_cast<int>(view_.orders.size()))
                   : byTheClock;
    }

    // Guests

    Choice collect() const { return view_.heaps.empty() ? Choice() : Move{view_.heaps.front()}; }

    /// One tap on a guest hands over a dish, a drink and fries together, so all are selected first.
    Move serve(const Order& order) const
    {
        int selected = 0;
        for (const int item : order.wants) {
            if (view_.available(item) == 0 || (selected != 0 && isDrink(selected) == isDrink(item)))
                continue;
            if (!view_.supply(item)->tick.isOn)
                return {view_.supply(item)->tick.point};
            selected = item;
        }
        return {order.point};
    }

    Choice clearStations() const
    {
        std::vector<Dish> dishes = view_.dishes;
        std::ranges::stable_partition(dishes, [](const Dish& dish) { return dish.tick.isOn; });
        for (const Dish& dish : dishes) {
            if (dish.id == 0)
                continue;
            const auto order = std::ranges::find_if(
                view_.orders, [&](const Order& candidate) { return contains(candidate.wants, dish.id); });
            if (order == view_.orders.end() && dish.tool == 0)
                continue;
            if (!dish.tick.isOn)
                return Move{dish.tick.point};
            if (order != view_.orders.end())
                return serve(*order);
            const bool canKeep = dish.id != FINISH_FAILED && view_.holdingSlot &&
                                 std::ranges::count(dishes, 0, &Dish::tool) == 0;
            return Move{canKeep ? *view_.holdingSlot : view_.bin};
        }
        return {};
    }

    Choice finishOrders() const
    {
        for (const Order& order : view_.orders)
            if (std::ranges::all_of(order.wants, [&](int item) { return view_.available(item) > 0; }))
                return serve(order);
        return {};
    }

    /// Fries wait for the dish, because the grill may need them sooner.
    Choice serveSides() const
    {
        for (const Order& order : view_.orders)
            if (std::ranges::any_of(order.wants,
                                    [&](int item) { return isDrink(item) && view_.available(item) > 0; }))
                return serve(order);
        return {};
    }

    Choice giveSnack(int atMostHearts) const
    {
        const auto guest = std::ranges::min_element(view_.orders, {}, &Order::hearts);
        if (guest == view_.orders.end() || guest->hearts > atMostHearts)
            return {};
        for (const Supply& snack : view_.supplies)
            if (isSnackCounter(snack.id) && snack.count > 0)
                return Move{snack.tick.isOn ? guest->point : snack.tick.point};
        return {};
    }

    Choice rescueGuest() const { return giveSnack(1); }
    Choice cheerGuest() const { return giveSnack(fullHearts - 1); }

    // Machines

    bool areAtHand(const std::vector<int>& parts) const
    {
        return std::ranges::all_of(
            parts, [&](int part) { return view_.available(part) >= std::ranges::count(parts, part); });
    }

    /// Selected fries drop onto the grill when that is tapped, so they are let go first.
    Move select(const Station& station) const
    {
        for (const Supply& fries : view_.supplies)
            if (station.tool == COOK_TOOL_JG && isFriesDish(fries.id) && fries.tick.isOn)
                return {fries.tick.point};
        return {station.tick.point};
    }

    /// The next tap towards the dish. Empty when all that it lacks is out.
    Choice load(const Station& station, int dish, const std::vector<int>& parts) const
    {
        if (parts.empty())
            return station.cookButton ? Move{*station.cookButton, dish} : select(station);
        for (const int part : parts)
            if (const Supply* fries = view_.supply(part); isFriesDish(part) && view_.available(part) > 0)
                return Move{fries->tick.isOn ? station.tick.point : fries->tick.point};
        for (const int part : parts)
            if (view_.available(part) > 0)
                return station.tick.isOn ? Move{view_.supply(part)->tick.point} : select(station);
        return {};
    }

    /// Works on the first of the dishes that a machine can take, a tray that is begun coming first.
    Choice cook(const std::vector<int>& dishes, bool onlyWhatIsAtHand) const
    {
        for (const bool onlyBegun : {true, false}) {
            for (const int dish : dishes) {
                const Station* station = view_.station(recipeOf(dish).tool());
                if (!station || (onlyBegun && (station->tray.empty() || !station->tick.isOn)))
                    continue;
                if (const auto parts = lacking(*station, dish);
                    parts && (!onlyWhatIsAtHand || areAtHand(*parts)))
                    if (Choice move = load(*station, dish, *parts))
                        return move;
            }
        }
        return {};
    }

    Choice cookOrders() const
    {
        if (Choice move = cook(toCook_, true))
            return move;
        // A tray that fits no order is in the way.
        for (const Station& station : view_.stations) {
            const auto isItsWork = [&](int dish) { return recipeOf(dish).tool() == station.tool; };
            const auto fits = [&](int dish) { return isItsWork(dish) && lacking(station, dish); };
            if (std::ranges::any_of(toCook_, isItsWork) && std::ranges::none_of(toCook_, fits))
                return station.tick.isOn ? Move{station.tray.back().point} : select(station);
        }
        return {};
    }

    Choice loadWhileWaiting() const { return cook(toCook_, false); }

    Choice fryAhead() const
    {
        std::vector<int> kinds;
        for (const Supply& fries : view_.supplies)
            if (isFriesDish(fries.id) && fries.count < std::min(friesKeptReady, guestsToCome() / 2))
                kinds.push_back(fries.id);
        std::ranges::stable_sort(kinds, {}, [&](int id) { return view_.available(id); });
        return cook(kinds, true);
    }

    // The phone

    /// Whether an order is held up by the item, rather than just going to use up the rest of it.
    bool holdsUpAnOrder(const Supply& item) const
    {
        if (item.count >= demandFor(item.id))
            return false;
        return item.count == 0 || std::ranges::any_of(toCook_, [&](int dish) {
                   return std::ranges::count(partsOf(dish), item.id) > item.count;
               });
    }

    /// An item cannot be taken while it is restocked, so the time for that is when no order needs it.
    bool willBeMissed(const Supply& item) const
    {
        return demandFor(item.id) == 0 && guestsToCome() >= 3 + 4 * item.count && item.count <= 1;
    }

    Choice restock(bool onlyWhenHeldUp) const
    {
        Move call{view_.phone};
        int money = view_.money;
        for (const auto isDue : {&Tactics::holdsUpAnOrder, &Tactics::willBeMissed}) {
            for (const Supply& item : view_.supplies) {
                if ((isIngredient(item.id) || isDrink(item.id)) && !item.isRestocking &&
                    (this->*isDue)(item) && std::ssize(call.restock) < view_.freePhoneLines &&
                    money >= restockPrice(item.id)) {
                    call.restock.push_back(item.id);
                    money -= restockPrice(item.id);
                }
            }
            if (call.restock.empty() && onlyWhenHeldUp)
                break;
        }
        return call.restock.empty() ? Choice() : call;
    }

    Choice restockWhatIsOut() const { return restock(true); }
    Choice restockAhead() const { return restock(false); }

    const KitchenView& view_;
    /// In the order in which they are needed; fries come before the dish that they go into.
    std::vector<int> toCook_;
    /// The portions of each ingredient and drink that the orders will take.
    std::map<int, int> demand_;
};

} // namespace

std::optional<Move> nextMove(const KitchenView& view, const std::vector<int>& cooking)
{
    return Tactics(view, cooking).choose();
}

} // namespace zelvit::test
