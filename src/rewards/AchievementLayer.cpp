/*
 * Lays out the achievements dialog, puts the list in its panel and keeps the star total current by
 * polling the game data, so the list need not report a claim.
 */
#include "rewards/AchievementLayer.h"

#include "core/text/ResourceLoader.h"
#include "core/ui/ImageControl.h"
#include "rewards/AchievementTableView.h"

namespace zelvit {
namespace {

constexpr int closeButton = 0;
constexpr int listTag = 100;

} // namespace

bool AchievementLayer::init()
{
    ImageControl::initImageResourse(Atlas::Achievements);
    initSkin();
    inAction();
    return true;
}

void AchievementLayer::initSkin()
{
    picture("cj_bg.png", {320, 532});
    picture(localised("cj_bt_%d.png"), {320, 967}, 1);
    picture("cj_sm_bg.png", {320, 890}, 1);
    picture("cj_start_t.png", {55, 892}, 2);

    starLabel = digits("bmFont/star_num.fnt", "", {80, 880}, 3);
    starLabel->setAnchor(Anchor::middleLeft);
    // The first call fills the label, which would otherwise stay blank until the schedule's first
    // tick; after that, a change in achievementStars shows within about half a second.
    updateStar();
    schedule(&AchievementLayer::updateStar, 0.5f);

    Label* explanation = label(text("cj_sm"), Fonts::system, 22, TextColor::slate, {145, 890}, 2);
    explanation->setAnchor(Anchor::middleLeft);
    explanation->shrinkToFit({445, 0});

    popInButton("public_ui_close.png", closeButton, {583, 968}, 2);
    panel()->addChild(AchievementTableView::create(), 1, listTag);
}

void AchievementLayer::updateStar()
{
    starLabel->setText(std::to_string(gameData().achievementStars));
}

} // namespace zelvit
