// The test player: plays a stage through taps alone, knowing only what the screen shows and the recipes.
// player/KitchenView is what it sees and player/Tactics what it decides; this class keeps the pace and taps.
#pragma once

#include "support/player/Tactics.h"

#include <set>

namespace zelvit::test {

class LevelPlayer {
public:
    struct Options {
        Pace pace{};
        bool buysOvertime = false;
        /// Asked once about each seat, counter slot and machine that is on sale for coins in the level, with
        /// the lock's id or the catalogue group. When empty, nothing is bought.
        std::function<bool(int item, int price)> buys{};
    };

    struct Outcome {
        bool won = false;
        int stars = 0;
        int money = 0;
        bool overtimeOffered = false;
        int taps = 0;
    };

    explicit LevelPlayer(Game& game) : LevelPlayer(game, {}) {}
    LevelPlayer(Game& game, Options options) : game_(game), options_(std::move(options)) {}

    /// Plays the running stage, from wherever it stands, until its result dialog has slid in. Throws when no
    /// stage is running or it does not end.
    Outcome play();
    /// Plays until the condition holds, which is checked between taps. False when the result came first.
    bool playUntil(const std::function<bool()>& condition);

private:
    Node* level() const;
    /// The topmost dialog on the level, or null.
    Node* dialog() const;
    bool isOver() const;

    void step();
    void answer(Node* dialog);
    /// The kitchen without what has appeared too lately to react to.
    KitchenView look();
    bool shop(const KitchenView& view);
    void orderByPhone(const std::vector<int>& items);
    /// Taps, and waits until the next tap is due.
    void tap(Vec2 point);
    void tapButton(int tag, Node* dialog);

    enum class Sight { Order, Dish, Heap };

    Game& game_;
    Options options_;
    Outcome outcome_;
    /// Since when each thing on the screen has been seen there, by kind and place.
    std::map<std::pair<Sight, int>, double> seenSince_;
    /// By tool, the dish that was last started.
    std::map<int, int> started_;
    std::set<int> offersWeighed_;
};

} // namespace zelvit::test
