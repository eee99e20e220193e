/*
 * Shows what the stage still lacks and sells extra time for cash. `initSkin` draws the purse, the
 * offer and the missing amounts from `gameData()`, taking its sentence from `showShortfall`. A
 * button press then goes to `menuCallback`, which settles the payment first, tells the parent
 * level the decision and slides the panel out.
 */
#include "level/dialogs/OverTimeLayer.h"

#include "core/sound/SoundData.h"
#include "core/text/ResourceLoader.h"
#include "core/ui/ImageControl.h"
#include "level/dialogs/Purse.h"
#include "level/scene/GameScene.h"

namespace zelvit {
namespace {

/// The tags are the decisions that the level is told.
enum Button { Decline = 0, Pay = 1 };

Node* payFace(int price)
{
    Sprite* face = Sprite::fromFrame("jsjs_jxan.png");
    const Canvas on = Canvas::inFractionsOf(face);
    on.picture(localised("jsjs_jx_%d.png"), {0.2544f, 0.5085f});
    on.picture("jsjs_jxxj.png", {0.869f, 0.4915f});
    on.digits("bmFont/jsjs_num1.fnt", formatText("-%d", price), {0.66f, 0.5085f}, 1);
    return face;
}

} // namespace

bool OverTimeLayer::init()
{
    ImageControl::initImageResourse(Atlas::Overtime);
    return true;
}

void OverTimeLayer::initSkin(int guestsLeft)
{
    picture("jsjs_bg.png", {320, 596});
    picture(localised("jsjs_zcydd_%d.png"), {320, 796}, 1);
    cashLabel = addPurse(*this, gameData().coins);

    timeLogo = popIn(picture("jsjs_sj_logo.png", {122, 436}, 1));
    Canvas::inFractionsOf(timeLogo).digits("bmFont/jsjs_num4.fnt", formatText("+%dS", extraSeconds),
                                           {0.5f, 0.2321f});

    // `showShortfall` draws its icons and figures as it works out the sentence, so this call also
    // fills the middle of the panel.
    Label* sentence = label(showShortfall(guestsLeft), Fonts::system, 30, {255, 255, 255}, {320, 700}, 1);
    sentence->shrinkToFit({460, 60});

    popInButton("public_ui_close.png", Decline, {558, 800});
    popInButton([] { return payFace(price); }, Pay, {385, 436});
    inAction();
}

std::string OverTimeLayer::showShortfall(int guestsLeft)
{
    const auto& data = gameData();
    // Counts what is still to earn: a target of 500 with 380 earned leaves 120. Zero or less means
    // that the money target is met.
    const int money = static_cast<int>(data.passMoney - static_cast<float>(data.levelMoney));
    const auto figure = [&](int number, float x) {
        digits("bmFont/jsjs_num2.fnt", std::to_string(number), {x, 570}, 2);
    };

    if (data.goalType != LEVEL_GOAL_PEOPLE) {
        picture("jsjs_coin_ui.png", {320, 600}, 1);
        figure(money, 320);
        return text("jsjs_jssm_jb", money);
    }

    picture("jsjs_coin_ui.png", {240, 550}, 1)->setAnchor(Anchor::middleBottom);
    picture("jsjs_people_ui.png", {400, 550}, 1)->setAnchor(Anchor::middleBottom);
    if (guestsLeft < 1)
        return {};
    figure(guestsLeft, 400);
    // The guests are short but the money is there, so a tick stands in for the coin figure and the
    // sentence names the guests alone.
    if (money < 1) {
        picture("jsjs_tick.png", {265, 565}, 3);
        return text("jsjs_jssm_gk", guestsLeft);
    }
    figure(money, 240);
    return text("jsjs_jssm_qb");
}

void OverTimeLayer::menuCallback(MenuItem* sender)
{
    auto& data = gameData();
    if (sender->tag() == Pay) {
        // A refusal returns before the level is told and before `outAction`, so the offer stays
        // open and can still be declined.
        if (!data.hasCash(price)) {
            sound().playSound(Sfx::refused);
            return;
        }
        data.spendCash(price);
        cashLabel->setText(std::to_string(data.cash));
    }
    sound().playSound(Sfx::click);
    if (auto* level = dynamic_cast<GameScene*>(parent()))
        level->overTimeCallback(sender->tag());
    outAction();
}

} // namespace zelvit
