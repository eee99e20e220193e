// The strip at the top of the level: money, the score dial and its stars, the clock, the goal marks and the
// fever.

#include "level/scene/GameScene.h"

#include "core/sound/SoundData.h"
#include "core/ui/ActionUtil.h"
#include "level/guests/Guest.h"
#include "level/guests/Harvest.h"
#include "level/kitchen/Blackboard.h"

#include <algorithm>

namespace zelvit {
namespace {

constexpr int scoreBarTag = 9527;

} // namespace

// Builds the strip on a layer of its own. topLayer has to exist before anything else here, since
// the canvas, the star particles and the goal marks all use it. The money, heart and time updates
// use the labels and meters set here without checking them, so they may run only after this
// method.
void GameScene::initLayerTop()
{
    const GameData& data = gameData();
    topLayer = Layer::create();
    addChild(topLayer, 3);
    blackboard = Blackboard::create();
    topLayer->addChild(blackboard, 2);

    const Canvas hud = Canvas::inDesignSpace(topLayer, bindMenu(this, &GameScene::menuCallback));
    hud.picture("xinxidiban.png", {320, 1133}, 3);
    hud.picture("jinbicao.png", {199, 1093}, 4);
    initCoinRegister(hud);
    const Sprite* levelPlate = hud.picture(localised("level_ui_%d.png"), {175, 1122}, 4);

    if (hasGuestGoal()) {
        hud.picture("gs_people_box.png", {501, 1102}, 4);
        hud.picture("gs_people_logo.png", {469, 1102}, 5);
        peopleCount = data.targetGuests;
        peopleLabel = hud.digits("bmFont/gs_num_people.fnt", "", {517, 1109}, 5);
        showPeopleCount();
    }

    // The guest plate needs room on the right, so with a guest goal the heart stands at x 390
    // instead of 445.
    const Sprite* meterFrame = hud.picture("gs_heart_00.png", {hasGuestGoal() ? 390 : 445, 1101}, 4);
    heartMeter = Utils::addTimerOver(meterFrame, "gs_heart_01.png", ProgressTimer::Type::Bar, 6);
    // With the midpoint at the bottom and change along y only, the meter fills upwards at its full
    // width: at 50 percent the lower half shows.
    heartMeter->setMidpoint(Anchor::middleBottom);
    heartMeter->setBarChangeRate({0, 1});

    initScoreDial(hud);
    hud.button("gs_pause_btn.png", pauseButtonTag, {607, 1102}, 4);

    Label* levelLabel = hud.digits("bmFont/gs_num_level.fnt",
                                   formatText("%d-%d", data.currentLevel, data.currentStage), {227, 1115}, 5);
    levelLabel->setAnchor(Anchor::middleLeft);
    // Measured from the plate's right edge, because the localised plates may differ in width.
    levelLabel->setX(levelPlate->boundingBox().maxX() + 5);

    moneyLabel = hud.digits("bmFont/gs_num_score.fnt", "0", {270, 1097}, 5);
    moneyLabel->setAnchor(Anchor::middleRight);

    gTimeLabel = hud.digits("bmFont/gs_num_time.fnt", "", {10, 1077}, 9);
    showTime();
    // The shift needs the label's real width, so it must follow showTime, which fills the empty
    // label.
    gTimeLabel->setX(gTimeLabel->x() + gTimeLabel->width() / 2);
}

void GameScene::initCoinRegister(const Canvas& hud)
{
    // Without a register bought, the bonus is 0 and a plain picture takes its place.
    // Harvest::coinRegister is set either way. A register of level 2 shows gs_logo_3202.png.
    const UpgradeKitchen* bought = activeItemOf(GROUP_COIN_REGISTER);
    registerBonus = bought ? bought->effectValue : 0;
    Harvest::coinRegister = bought
                                ? hud.picture(formatText("gs_logo_32%02d.png", bought->level), {303, 1100}, 5)
                                : hud.picture("coinRegister.png", {303, 1097}, 5);
}

void GameScene::initScoreDial(const Canvas& hud)
{
    hud.picture("shijiandiban.png", {58, 1083}, 5);
    scoreBar = Utils::addTimerOver(hud.picture("fenshujindu_0.png", {72, 1068}, 7), "fenshujindu_1.png",
                                   ProgressTimer::Type::Radial, 8);
    scoreBar->setTag(scoreBarTag);
    // Stands until calculateNowMoney first sets the dial from the money shown.
    scoreBar->setPercentage(40);
    scoreBar->setReversed(true);
    gTimeLogo = hud.picture("gs_time_logo.png", {55, 1110}, 8);

    // Each frame and its light share a place and an index, from the first star to the third.
    // lightStars shows one of the two and hides the other.
    for (const Vec2 place : {Vec2{26, 1036}, Vec2{111, 1064}, Vec2{112, 1113}}) {
        starFrames.push_back(hud.picture("gs_star_b.png", place, 8));
        starLights.emplace_back(hud.picture("gs_star_t.png", place, 9))->setVisible(false);
    }
}

void GameScene::showTime()
{
    gTimeLabel->setText(clockText(gTime));
}

void GameScene::showPeopleCount()
{
    // The label exists only in stages with a guest goal; elsewhere the call does nothing.
    if (peopleLabel)
        peopleLabel->setText(formatText("%02d", peopleCount));
}

void GameScene::updataPlayingMoney()
{
    // Reads and clears the flag in one go, so one change of money starts one count.
    if (!std::exchange(gameData().moneyChanged, false))
        return;
    // A tenth of the way from the number shown, not from the last goal, so a change in mid-count
    // simply sets a new pace. From 100 to 150 the step is 5; from 10 to 17 it is 0.7, which is why
    // it is a float.
    moneyStep = static_cast<float>(gameData().levelMoney - shownMoney) / 10;
    schedule(&GameScene::calculateNowMoney);
}

void GameScene::calculateNowMoney()
{
    const GameData& data = gameData();
    const int stepped = static_cast<int>(static_cast<float>(shownMoney) + moneyStep);
    // The cast drops fractions, so a step of 0.7 from 10 would stay at 10 for good; going up
    // therefore moves by at least 1, to 11. Going down, 9.3 becomes 9 by itself. Both branches
    // stop exactly at levelMoney.
    if (moneyStep > 0)
        shownMoney = std::min(std::max(stepped, shownMoney + 1), data.levelMoney);
    else if (moneyStep < 0)
        shownMoney = std::max(stepped, data.levelMoney);
    // A zero step means the money came back to the number already shown, so there is nothing to
    // count.
    if (shownMoney == data.levelMoney || moneyStep == 0)
        unschedule(&GameScene::calculateNowMoney);

    moneyLabel->setText(formatText("%d", shownMoney));
    scoreBar->setPercentage(scorePercentage(shownMoney, data.targetMoney));
    // The first star stays, even when all the money is spent again.
    if (shownMoney > 0)
        lightStars(starsFor(shownMoney, data.targetMoney));
}

void GameScene::lightStars(int count)
{
    // Has to be read before the loop, which changes the visibility that litStars counts.
    const int before = litStars();
    for (int i = 0; i < maxStars; ++i) {
        starLights[i]->setVisible(i < count);
        starFrames[i]->setVisible(i >= count);
        // Sound and sparks are for newly lit stars only: going from one star to three plays them
        // for indexes 1 and 2.
        if (i >= before && i < count) {
            sound().playSound(Sfx::star);
            Utils::addParticle("lz/0429_star.plist", starLights[i]->position(), topLayer, 9);
        }
    }
    // Reached in one go, the third star brings no mark. The closing stamps and reads its own mark, and the
    // stage would never end if that went.
    if (count == 2 && before < 2)
        stampGoalMark(MoneyMark, true);
    else if (count < 2 && before >= 2 && !isClosed())
        topLayer->removeChildByTag(MoneyMark);
}

int GameScene::litStars() const
{
    // The lights' visibility is the only record of the stars reached, so nothing else may hide or
    // show them.
    return static_cast<int>(std::ranges::count_if(starLights, &Node::isVisible));
}

void GameScene::stampGoalMark(GoalMark mark, bool reached, Action then)
{
    // The mark itself is the record that the goal was stamped. A second call for the same goal
    // leaves at once and drops its action without running it.
    if (topLayer->childByTag(mark))
        return;
    Sprite* stamp = Canvas::inDesignSpace(topLayer).picture(reached ? "gs_rwwc.png" : "gs_rwwwc.png",
                                                            {mark == MoneyMark ? 320 : 550, 1080}, 10);
    stamp->setTag(mark);
    Utils::holdByLeftEdge(stamp);
    ActionUtil::tickAction(stamp, std::move(then));
}

void GameScene::updataHeartMask()
{
    GameData& data = gameData();
    // During the fever the meter belongs to heartMaskMinus, and hearts won meanwhile must not push
    // it back up.
    if (data.feverOn)
        return;
    // Nine hearts out of a heartMax of 12 give 75 percent.
    heartMeter->setPercentage(static_cast<float>(feverHearts) / static_cast<float>(data.heartMax) * 100);
    if (heartMeter->percentage() < 100)
        return;

    data.feverOn = true;
    for (Guest* guest : guests) {
        if (guest->leaving)
            continue;
        // Enough to make even an angry guest happy.
        guest->eatSnack(3);
        guest->hearts = maxHearts;
        guest->fullHeartAction();
    }
    schedule(&GameScene::heartMaskMinus, 0.5f);
}

void GameScene::heartMaskMinus()
{
    // From 100, thirty steps leave about 0.001, so the thirty-first ends the fever. At half a
    // second a step that is some fifteen seconds.
    heartMeter->setPercentage(heartMeter->percentage() - 3.3333f);
    for (Guest* guest : guests)
        guest->updataPersonHear();
    if (heartMeter->percentage() > 0)
        return;

    // Flag and count are reset together, so the next updataHeartMask starts again from an empty
    // meter instead of setting off another fever.
    gameData().feverOn = false;
    feverHearts = 0;
    for (Guest* guest : guests)
        guest->endFever();
    unschedule(&GameScene::heartMaskMinus);
}

} // namespace zelvit
