/*
 * Shows the ingredient upgrades with the count of free stars, and sells a reset that gives the
 * spent stars back. The list does the upgrading; this dialog only polls the star count and keeps a
 * pointer to the list to refresh it after a reset. Button tags decide in menuCallback whether a
 * tap is handled here or by HubDialog.
 */
#include "economy/UpgradeFoodLayer.h"

#include "core/sound/SoundData.h"
#include "core/state/AchievementData.h"
#include "core/store/ConfigXml.h"
#include "core/text/ResourceLoader.h"
#include "core/ui/ImageControl.h"
#include "core/ui/SecondTap.h"
#include "economy/FoodUnlocks.h"
#include "economy/IngredientUpgrades.h"
#include "economy/UpgradeFoodTableView.h"

namespace zelvit {
namespace {

enum Button { Close, Reset, Ok };
constexpr int listTag = 100;

Node* resetFace()
{
    Sprite* sprite = Sprite::fromFrame("scsj_reset.png");
    const Canvas face = Canvas::inFractionsOf(sprite);
    face.picture(localised("scsj_cz_%d.png"), {0.5f, 0.7735f});
    face.picture("scsj_cash.png", {0.24f, 0.396f});
    // Taken from the constant that resetUpgrades charges, so the price shown and the price paid
    // agree.
    face.digits("bmFont/reset_num.fnt", std::to_string(UpgradeFoodLayer::resetPrice), {0.4743f, 0.4245f})
        ->setAnchor(Anchor::middleLeft);
    return sprite;
}

} // namespace

bool UpgradeFoodLayer::init()
{
    ImageControl::initImageResourse(Atlas::IngredientUpgrades);
    initSkin();
    inAction();
    return true;
}

void UpgradeFoodLayer::initSkin()
{
    picture("scsj_bg.png", {320, 582});
    picture(localised("scsj_bt_%d.png"), {320, 968}, 1);

    picture("scsj_all_star.png", {52, 890}, 1);
    starLabel = digits("bmFont/star_num.fnt", std::to_string(freeStars()), {80, 880}, 2);
    starLabel->setAnchor(Anchor::middleLeft);
    starLabel->shrinkToFit({52, 0});
    // Nothing tells the label of a change, so it asks twice a second and may lag by up to half a
    // second.
    schedule(&UpgradeFoodLayer::updataCount, 0.5f);

    Label* caption = label(text("scsj_sm"), Fonts::system, 22, TextColor::slate, {145, 890}, 1);
    caption->setAnchor(Anchor::middleLeft);
    caption->shrinkToFit({460, 0});

    popInButton("public_ui_close.png", Close, {584, 967}, 2);
    popInButton(resetFace, Reset, {165, 85}, 2);
    popInButton({"scsj_ok.png", localised("scsj_hd_%d.png")}, Ok, {475, 85}, 2);

    foodList = UpgradeFoodTableView::create();
    content()->addChild(foodList, 1, listTag);
}

void UpgradeFoodLayer::updataCount()
{
    starLabel->setText(std::to_string(freeStars()));
}

void UpgradeFoodLayer::menuCallback(MenuItem* sender)
{
    if (sender->tag() != Reset)
        HubDialog::menuCallback(sender);
    else if (takesTap(sender))
        resetUpgrades();
}

void UpgradeFoodLayer::resetUpgrades()
{
    GameData& data = gameData();
    // Also refuses when no star has been spent, so that nobody pays for a reset that returns
    // nothing.
    if (!data.hasCash(resetPrice) || data.starsSpent == 0) {
        sound().playSound(Sfx::refused);
        return;
    }
    sound().playSound(Sfx::click);

    const SaveBatch batch;
    // The table has an entry for every ingredient, so those not yet unlocked are set to 0 as well.
    for (const FoodUnlock& food : foodUnlockArr)
        store(StoreKey::ingredientLevel(food.foodId), 0);
    // Free stars are the total less those spent: with 90 in all and 30 spent, the count goes from
    // 60 to 90. The value in memory and the stored one have to change together.
    data.starsSpent = 0;
    store(StoreKey::starsSpent, 0);
    // Refreshed only after the zeros are stored, so that the list cannot pick up the old levels.
    foodList->initList();
    foodList->updataCell();
    data.spendCash(resetPrice);
}

void UpgradeFoodLayer::outCallback()
{
    AchievementData::aoAchievementInit();
    HubDialog::outCallback();
}

} // namespace zelvit
