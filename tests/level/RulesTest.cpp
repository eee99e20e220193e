/*
 * Checks the rules that turn a level's play into money and stars: what a guest pays and tips, what
 * a dish costs, and how many stars a sum lights. The functions are called directly, without a
 * running game.
 */
#include "core/state/Items.h"
#include "level/LevelRules.h"

#include <gtest/gtest.h>

namespace zelvit {
namespace {

TEST(LevelRules, GuestsPayByTheHeartsTheyHaveLeft)
{
    struct Case {
        float bill;
        int patience, paid, tip;
    };
    // The pair 49 and 48 pins a band edge: 49 still pays the full 30 with a tip of 8, while 48
    // pays 27 and tips 4.
    for (const Case c :
         {Case{30, 60, 30, 8}, {30, 49, 30, 8}, {30, 48, 27, 4}, {17, 25, 14, 0}, {30, 1, 18, 0}}) {
        EXPECT_EQ(paymentFor(c.bill, heartsFor(c.patience)), c.paid) << c.patience;
        EXPECT_EQ(tipFor(heartsFor(c.patience)), c.tip) << c.patience;
    }
}

TEST(LevelRules, PricesGrowWithUpgradesTheLevelAndTheSizeOfTheDish)
{
    const Food shelf[] = {{.id = 101}, {.id = 105, .level = 1}, {.id = 110, .level = 5}};
    struct Case {
        std::vector<int> items;
        int level;
        float price;
    };
    const Case cases[] = {
        {{101, COOK_TOOL_JG}, 9, 10},
        {{110, 1037, COOK_TOOL_JG}, 25, 34},
        {{101, 101, 101, COOK_TOOL_JG}, 10, 30},
        {{101, 101, 101, 101, 101, COOK_TOOL_JG}, 120, 70},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(dishPrice(c.items, shelf, c.level), c.price);
    EXPECT_FLOAT_EQ(friesPrice(1037, shelf), 8.4f) << "an ingredient that is not on the shelf adds nothing";
}

TEST(LevelRules, StarsLightAtOneCoinAtThePassMarkAndAtTheTarget)
{
    // With a target of 450 the pass mark is 279, so 278 lights one star and 279 lights two.
    for (const auto& [money, stars] :
         {std::pair{0, 0}, {1, 1}, {278, 1}, {279, 2}, {449, 2}, {450, 3}, {9999, 3}})
        EXPECT_EQ(starsFor(money, 450), stars) << money;
}

} // namespace
} // namespace zelvit
