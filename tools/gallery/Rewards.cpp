/*
 * Registers pictures of the achievements, the prize wheel, the sign-in calendar and the milestone
 * rewards. The steps begin with arrive(), which waits on the map for a second. What shows up there
 * by itself is brought about by the save alone, as dayAfter() and milestoneDue() do, while the
 * rest is opened by a tap, a message from the host or a direct call.
 */
#include "Gallery.h"

#include "core/state/AchievementData.h"
#include "rewards/Milestones.h"
#include "rewards/RouletteLayer.h"
#include "rewards/RouletteWinLayer.h"
#include "support/Progress.h"

namespace zelvit::test {
namespace {

void arrive(Game& game)
{
    game.goToMap();
    game.wait(1);
}

void openAchievements(Game& game)
{
    arrive(game);
    openFromHubMenu(game, "level_cj.png");
}

void openWheel(Game& game)
{
    arrive(game);
    // The wheel is opened by a message from the host instead of a tap, so no button has to be on
    // the map for it.
    game.host(R"({"cmd":"videoCallback"})");
    game.wait(1);
}

// The calendar exhibits differ only in the days counted and the last stamp; the wins and the cash
// stay the same.
Saved dayAfter(int days, int lastStamp)
{
    return savedAt(12, 1,
                   {{StoreKey::signInDays, days},
                    {StoreKey::signInDay, lastStamp},
                    {StoreKey::signInWinsToday, 5},
                    {StoreKey::cash, 50}});
}

Saved milestoneDue(MilestoneKind kind, int level)
{
    // The player stands one level past the milestone, with its reward marked as not taken: for
    // level 32 the save is at level 33.
    return savedAt(level + 1, 1, {{StoreKey::milestoneTaken(kind, level), 0}});
}

template <int... prizes>
std::array<Exhibit, sizeof...(prizes)> prizePopups(std::integer_sequence<int, prizes...>)
{
    // The pack makes one exhibit for each prize number. The number is a template constant, so the
    // lambda needs no capture, and each exhibit is built in its place in the array, where its
    // registered address stays valid.
    return {Exhibit{formatText("rewards-prize-%d", prizes), savedAt(12), [](Game& game) {
                        arrive(game);
                        RouletteWinLayer::open(prizes);
                    }}...};
}

// Gives the list rows in different states: two partway, at levels 1 and 5, and ACH_LEVELS at the
// highest level.
const Saved achiever = savedAt(12, 1,
                               {{StoreKey::achievementProgress(ACH_SIGN_IN), 34},
                                {StoreKey::achievementLevel(ACH_SIGN_IN), 1},
                                {StoreKey::achievementProgress(ACH_ROULETTE), 1800},
                                {StoreKey::achievementLevel(ACH_ROULETTE), 5},
                                {StoreKey::achievementLevel(ACH_LEVELS), achievementLevels}});

const Exhibit achievementsTop{"rewards-achievements", achiever, openAchievements};
const Exhibit achievementsEnd{"rewards-achievements-end", achiever, [](Game& game) {
                                  openAchievements(game);
                                  director().wheel(visibleSize().centre(), -30);
                              }};
const Exhibit achievementsMiddle{"rewards-achievements-middle", achiever, [](Game& game) {
                                     openAchievements(game);
                                     // Drags across half the height of the screen, to stop
                                     // somewhere between the two ends that the other exhibits
                                     // show.
                                     game.drag(visibleSize().at(0.5f, 0.2f), visibleSize().at(0.5f, 0.7f), 3);
                                 }};
const Exhibit calendarCaughtUp{"rewards-calendar-caught-up", dayAfter(14, 1250301), [](Game& game) {
                                   arrive(game);
                                   game.wait(1);
                                   // Comes two seconds after the map: one from arrive() and one
                                   // from the wait above.
                                   game.tapAt(165, 102);
                               }};
const Exhibit calendar{"rewards-calendar", dayAfter(3, 1250228), arrive};
const Exhibit calendarEnd{"rewards-calendar-end", dayAfter(24, 1250302), arrive};
/// Spins once the wheel takes the tap.
void spin(Game& game)
{
    openWheel(game);
    // Looks the wheel up at each check, as it may not exist yet, and counts it as arrived only
    // when it is there and has stopped moving in.
    const auto hasArrived = [&] {
        const RouletteLayer* wheel = game.find<RouletteLayer>();
        return wheel && !wheel->isArriving();
    };
    require(game.waitUntil(hasArrived), "the wheel never arrived");
    game.tapPicture("xyzp_an.png");
}

const Exhibit wheel{"rewards-wheel", savedAt(12), openWheel};
const Exhibit spinning{"rewards-wheel-spinning", savedAt(12), spin};
const Exhibit prize{"rewards-wheel-prize", savedAt(12), [](Game& game) {
                        spin(game);
                        // The prize shows only when the wheel has come to rest, so this waits for
                        // its layer instead of a fixed time.
                        game.waitFor<RouletteWinLayer>();
                    }};
// Has to stay a named object at file scope, because the list of exhibits points at its elements.
// The numbers run from 0 to PRIZE_COUNT - 1.
const auto everyPrize = prizePopups(std::make_integer_sequence<int, PRIZE_COUNT>());
const Exhibit coins{"rewards-milestone-coins", milestoneDue(REWARD_COINS, 32), arrive};
const Exhibit pack{"rewards-milestone-pack", milestoneDue(REWARD_PACK_BIG, 30), arrive};
const Exhibit hour{"rewards-milestone-hour", milestoneDue(REWARD_INFINITE_POWER, 20), arrive};
const Exhibit capacity{"rewards-milestone-capacity", milestoneDue(REWARD_POWER_MAX, 6), arrive};

} // namespace
} // namespace zelvit::test
