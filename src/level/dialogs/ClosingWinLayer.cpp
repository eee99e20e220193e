/*
 * Settles a won stage while building its dialog, then plays the result: the stars arrive one by
 * one and the last one brings the follow-up work. initSkin() runs settlement() first, because the
 * bonus meter, the advertisement and the continue button all depend on the win count it stores in
 * bonusMeter. Leaving leads to the bonus game when the meter is full, and otherwise to the map.
 */
#include "level/dialogs/ClosingWinLayer.h"

#include "core/sound/SoundData.h"
#include "core/state/WallClock.h"
#include "core/store/ConfigXml.h"
#include "core/ui/ImageControl.h"
#include "hub/LevelScene.h"
#include "hub/TopInformation.h"
#include "level/LevelRules.h"
#include "level/dialogs/Interstitial.h"
#include "level/dialogs/Settlement.h"
#include "minigame/LittleGameScene.h"
#include "rewards/SignInLayer.h"

namespace zelvit {
namespace {

enum Button { Close, Continue };

constexpr std::array<Vec2, maxStars> starPoints{{{180, 747}, {320, 760}, {460, 747}}};
constexpr Vec2 meterPoint{128, 407};
constexpr float earningsY = 518;
constexpr const char* earningsFont = "bmFont/js_jl_num.fnt";

void countWinForSignIn()
{
    // A stored day of today or later means this win no longer counts.
    if (stored(StoreKey::signInDay) >= dayStamp())
        return;
    SignInLayer::showSingin = false;
    // The count is raised before it is stored, so memory and storage hold the same number.
    store(StoreKey::signInWinsToday, ++SignInLayer::playCount);
}

} // namespace

bool ClosingWinLayer::init()
{
    // The pictures that initSkin() places come from this atlas, so it is loaded before.
    ImageControl::initImageResourse(Atlas::Closing);
    ImageControl::addArmatureFileInfoControl("skeleton/Sswzdh");
    return true;
}

void ClosingWinLayer::initSkin(int stars, const std::vector<int>& /*specialItems*/)
{
    const auto& data = gameData();
    // Taken before settlement(), so that the answer is about the stage just played. inCallback()
    // and lastStarCallback() use it much later.
    wasFirstStage_ = isFirstStage();

    picture("closing_win_bg.png", {320, 627});
    picture(localised("public_level_%d.png"), {267, 873}, 1);
    digits("bmFont/js_gq_num.fnt", formatText("%d-%d", data.currentLevel, data.currentStage), {350, 873}, 1)
        ->setAnchor(Anchor::middleLeft);
    picture("closing_win_star_buttom.png", {320, 748}, 1);
    picture(localised("closing_win_you_win_%d.png"), {320, 655}, 5);
    picture(localised("closing_win_you_get_%d.png"), {320, 596}, 1);

    popInButton("public_ui_close.png", Close, {557, 874});
    popInButton({"public_closing_menu.png", localised("closing_win_continue_%d.png")}, Continue, {374, 404})
        ->setScale(0.9f);

    settlement(stars);
    showBonusMeter();
    inAction();
}

void ClosingWinLayer::settlement(int stars)
{
    const Settlement earned = settleWonStage(stars);
    // The cast keeps the fraction that an integer division would drop. With five wins per bonus
    // game, two wins give 40 and the fifth gives 100, which is what offersBonusGame() waits for.
    bonusMeter = static_cast<float>(earned.wins) / winsPerBonusGame * 100;
    // Read after settling, so it reflects the level the game state stands at now.
    hasNext = gameData().currentLevel <= levelCount;

    showEarnings(earned);
    for (int i = 0; i < maxStars; ++i) {
        // Every place gets its base picture, earned or not. An earned star lies one layer above it
        // and stays invisible until starAction() fades it in.
        picture(formatText("public_star_b_%d.png", i + 1), starPoints[i], 2);
        if (i >= stars)
            continue;
        Sprite* star = picture(formatText("public_star_%d.png", i + 1), starPoints[i], 3);
        star->setTag(i + 1);
        star->setOpacity(0);
        starSprites.push_back(star);
    }
}

void ClosingWinLayer::showEarnings(const Settlement& earned)
{
    const auto show = [&](int amount, float amountEndX, const char* icon, float iconX) {
        // Anchored at its right edge, a longer number grows to the left, away from its icon.
        digits(earningsFont, std::to_string(amount), {amountEndX, earningsY}, 1)
            ->setAnchor(Anchor::middleRight);
        picture(icon, {iconX, earningsY}, 1);
    };
    if (earned.cash > 0)
        show(earned.cash, 333, "closing_win_ui_cash.png", 394);
    if (earned.power > 0)
        show(earned.power, 462, "ui_power.png", 511);

    const int money = gameData().levelMoney;
    // Cash or power moves the coins to a fixed place on the left. Coins on their own are centred
    // below instead.
    if (earned.cash > 0 || earned.power > 0) {
        show(money, 197, "closing_win_ui_coin.png", 236);
        return;
    }
    constexpr Vec2 centre{320, earningsY};
    Node* amount = digits(earningsFont, std::to_string(money), centre, 1);
    // Both start at the centre, and twoCenter() then sets them side by side around it, so the pair
    // stays centred whatever the number's length.
    Utils::twoCenter(amount, picture("closing_win_ui_coin.png", centre, 1), at(centre).x, 10);
}

void ClosingWinLayer::showBonusMeter()
{
    // A full meter shows the animation and makes no bar. bonusMeterBar then stays null, which is
    // why littleGameCd() is scheduled only on the other path.
    if (offersBonusGame()) {
        Utils::addArmature("sanwenzhidonghuaA", Armature::Loop::Forever, Anchor::middle, at(meterPoint),
                           panel(), 1);
        return;
    }
    const Sprite* track = picture("littleGame_star_b.png", meterPoint, 1);
    bonusMeterBar = Utils::addTimerOver(track, "littleGame_star_t.png", ProgressTimer::Type::Bar, 2);
    // The fill grows upwards from the bottom edge, with its width unchanged.
    bonusMeterBar->setMidpoint({0, 0});
    bonusMeterBar->setBarChangeRate({0, 1});
    scheduleOnce(&ClosingWinLayer::littleGameCd, 0.1f);
}

void ClosingWinLayer::littleGameCd()
{
    bonusMeterBar->setPercentage(bonusMeter);
}

void ClosingWinLayer::inCallback()
{
    Dialog::inCallback();
    for (std::size_t i = 0; i < starSprites.size(); ++i)
        starAction(starSprites[i], 0.5f * static_cast<float>(i));
    // The order of the tests matters: showInterstitialIfDue() counts a result screen, so the first
    // stage and wins that offer the bonus game must be ruled out before it is called.
    if (!wasFirstStage_ && !offersBonusGame() && showInterstitialIfDue())
        schedule(&ClosingWinLayer::awardCallback, interstitialPrizeCheckSeconds);
}

void ClosingWinLayer::awardCallback()
{
    if (takeInterstitialPrize())
        unschedule(&ClosingWinLayer::awardCallback);
}

void ClosingWinLayer::starAction(Sprite* star, float wait)
{
    // The dialog arrives once the last star has come. What the last one brings is the win's, and comes
    // however its star's action ends.
    star->setScale(0.5f);
    // The three scale steps add up to the 0.2 s of the fade, so the burst and sound come when the
    // star is fully there. Only the last star carries the closing callback, which keeps the win
    // from being counted once per star.
    await(star,
          sequence(delay(wait),
                   together(fadeIn(0.2f), scaleThrough({{0.12f, 1.2f}, {0.06f, 0.8f}, {0.02f, 1}})),
                   call([this, star] { starActCallback(star); })),
          star == starSprites.back() ? std::function<void()>([this] { lastStarCallback(); }) : nullptr);
}

void ClosingWinLayer::starActCallback(Node* star)
{
    sound().playSound(Sfx::star);
    // One layer below the star, so the burst shows behind it.
    Utils::addParticle("lz/particle_bigstar7.plist", star->position(), panel(), star->zOrder() - 1);
}

void ClosingWinLayer::lastStarCallback()
{
    if (!wasFirstStage_)
        countWinForSignIn();
    TopInformation::updataTopData();
}

void ClosingWinLayer::menuCallback(MenuItem* sender)
{
    Utils::addTapBurst(sender);
    sound().playSound(Sfx::click);
    if (sender->tag() == Continue) {
        // Only continue leads to the bonus game; close goes to the map even with a full meter.
        if (offersBonusGame()) {
            director().replaceScene(LittleGameScene::createScene());
            return;
        }
        auto& data = gameData();
        // The map is asked to open the level dialog only if there is a next level within the game,
        // power to play it, and no lock at the current level. Otherwise the player just arrives on
        // the map.
        if (hasNext && data.canStartStage() && data.currentLevel < data.lockLevel)
            data.mapEntryRequest = MAP_ENTRY_LEVEL_DIALOG;
    }
    director().replaceScene(LevelScene::createScene());
}

} // namespace zelvit
