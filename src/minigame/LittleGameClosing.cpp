/*
 * Shows the counts of served and missed guests, pays the winnings and then leads back to the map.
 * initSkin builds the pictures and pays before it starts the entry animation; inCallback may then
 * bring an interstitial, whose prize is polled for. A button clears the level's money, and
 * outCallback changes the scene.
 */
#include "minigame/LittleGameClosing.h"

#include "core/ui/ImageControl.h"
#include "hub/LevelScene.h"
#include "level/dialogs/Interstitial.h"
#include "minigame/Tally.h"
#include "rewards/Goods.h"

namespace zelvit {
namespace {

enum Button { Close, Ok };

constexpr Vec2 winningsCentre{320, 493};
constexpr float amountGap = 5;
constexpr float groupGap = 20;

} // namespace

bool LittleGameClosing::init()
{
    ImageControl::initImageResourse(Atlas::BonusClosing);
    return true;
}

void LittleGameClosing::initSkin(int served, int missed, int cashTickets, int powerTickets)
{
    picture("littleGame_js_box.png", {320, 605});
    picture(localised("littleGame_js_jlms_%d.png"), {320, 864}, 1);
    addTally(picture("littleGame_js_kx.png", {165, 713}, 1), "bmFont/jlgq_js_num1.fnt", served, 705, 1);
    addTally(picture("littleGame_js_sq.png", {395, 713}, 1), "bmFont/jlgq_js_num2.fnt", missed, 705, 1);
    picture(localised("closing_win_you_get_%d.png"), {320, 572}, 1);
    popInButton("public_ui_close.png", Close, {555, 868});
    popInButton({"littleGame_js_btn_ok.png", localised("littleGame_js_tc_%d.png")}, Ok, {320, 379});
    awarrd(cashTickets, powerTickets);
    inAction();
}

// Without money from the level nothing is shown or paid, the tickets included. `levelMoney` stays
// set here and is cleared only in menuCallback.
void LittleGameClosing::awarrd(int cash, int power)
{
    auto& data = gameData();
    if (data.levelMoney <= 0)
        return;
    showWinnings(data.levelMoney, cash, power);
    pay({.coins = data.levelMoney, .cash = cash, .power = power});
}

void LittleGameClosing::showWinnings(int coins, int cash, int power)
{
    struct Winning {
        int amount;
        const char* icon;
    };
    // The row grows from right to left.
    const Winning row[] = {
        {power, "ui_power.png"}, {cash, "closing_win_ui_cash.png"}, {coins, "closing_win_ui_coin.png"}};
    // With both tickets the row holds three pairs and starts further right, at 516. Coins alone
    // also begin at 406, but twoCenter then centres the pair.
    const float firstIconX = cash > 0 && power > 0 ? 516 : 406;

    Node* amount = nullptr;
    for (const Winning& winning : row) {
        if (winning.amount <= 0)
            continue;
        Node* icon = picture(winning.icon, {firstIconX, winningsCentre.y}, 2);
        // Each icon is placed against the amount drawn before it, so a winning of 0 leaves no gap.
        if (amount)
            Utils::putLeftOf(icon, amount, groupGap);
        amount = digits("bmFont/js_jl_num.fnt", std::to_string(winning.amount), winningsCentre, 3);
        if (cash > 0 || power > 0)
            Utils::putLeftOf(amount, icon, amountGap);
        else
            Utils::twoCenter(amount, icon, at(winningsCentre).x, amountGap);
    }
}

void LittleGameClosing::inCallback()
{
    Dialog::inCallback();
    if (showInterstitialIfDue())
        schedule(&LittleGameClosing::updateAdAward, interstitialPrizeCheckSeconds);
}

// Runs repeatedly until the prize has been taken, then stops itself so that it is not taken twice.
void LittleGameClosing::updateAdAward()
{
    if (takeInterstitialPrize())
        unschedule(&LittleGameClosing::updateAdAward);
}

void LittleGameClosing::menuCallback(MenuItem* sender)
{
    auto& data = gameData();
    data.levelMoney = 0;
    // Set before the dialog closes, so the request is in place when outCallback creates the map
    // scene.
    if (data.currentLevel < data.lockLevel && data.currentLevel <= levelCount)
        data.mapEntryRequest = MAP_ENTRY_LEVEL_DIALOG;
    Dialog::menuCallback(sender);
}

void LittleGameClosing::outCallback()
{
    Dialog::outCallback();
    director().replaceScene(LevelScene::createScene());
}

} // namespace zelvit
