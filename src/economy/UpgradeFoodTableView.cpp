/*
 * Lists the unlocked ingredients and sells them levels for stars. The models are built from the
 * stored levels, and the table draws its rows from the models. A paid tap starts an animation and
 * records the price and the new level at once, but the rows keep their old look until the
 * animation ends. One flag refuses further purchases in the meantime.
 */
#include "economy/UpgradeFoodTableView.h"

#include "core/sound/SoundData.h"
#include "core/state/AchievementData.h"
#include "core/store/ConfigXml.h"
#include "core/text/ResourceLoader.h"
#include "core/ui/ActionUtil.h"
#include "economy/FoodUnlocks.h"
#include "economy/IngredientUpgrades.h"

#include <algorithm>

namespace zelvit {
namespace {

constexpr int pictureTag = 20001;
constexpr float pictureScale = 1.2f;
/// From this level on an ingredient counts towards the achievement.
constexpr int notableLevel = 3;

UpgradeFoodModel modelOf(int id, int level)
{
    return {id, formatText("food_%d.png", id), text(formatText("scsj_sc_%d", id)),
            text("scsj_tysm", priceBonusPercent(level)), level};
}

} // namespace

bool UpgradeFoodTableView::init()
{
    pacer = Node::create();
    addChild(pacer);
    // The models come first, since the table takes its number of rows from them.
    initList();
    createTableView();
    return true;
}

void UpgradeFoodTableView::initList()
{
    // Emptied first, so that a repeated call rebuilds the list without duplicates. The rows on
    // screen change only when the table reloads.
    models.clear();
    for (const FoodUnlock& food : foodUnlockArr)
        if (gameData().unlockedLevel >= food.unlockLevel)
            models.push_back(modelOf(food.foodId, storedIngredientLevel(food.foodId)));

    const auto notable = std::ranges::count_if(models, [](const auto& m) { return m.level >= notableLevel; });
    AchievementData::achievementCount(ACH_DISH_UPGRADES, static_cast<int>(notable));
}

void UpgradeFoodTableView::createTableView()
{
    const Size area = measure("scsj_zz.png");
    addTable({area.width - 0.0185f * visibleSize().height, area.height * 0.98f},
             measure("scsj_cellBox.png", 2), Utils::setAbsolutePos(320, 509));
}

void UpgradeFoodTableView::fillCell(Node* cell, int index)
{
    cell->addChild(cellBox(index));
}

Node* UpgradeFoodTableView::cellBox(int index)
{
    const UpgradeFoodModel& model = models[index];
    const Size size = cellSize();

    Sprite* frame = Sprite::fromFrame("scsj_cellBox.png");
    frame->setPosition(size.centre());
    frame->setCascadesOpacity(true);
    const Canvas row = Canvas::inPointsOf(frame, bindMenu(this, &UpgradeFoodTableView::menuCallback));

    row.picture(model.image, size.at(0.13f, 0.58f), 1, pictureScale)->setTag(pictureTag);
    // The stars fill from the left: at level 2 the places 0 and 1, at 0.03 and 0.08 of the width,
    // are lit and the others dark.
    for (int k = 0; k < maxIngredientLevel; ++k) {
        const bool lit = k < model.level;
        row.picture(lit ? "scsj_star_t.png" : "scsj_star_b.png",
                    size.at(0.03f + 0.05f * static_cast<float>(k), 0.13f), lit ? 3 : 1);
    }
    row.label(model.name, Fonts::system, 28, TextColor::slate, size.at(0.28f, 0.8f), 1)
        ->setAnchor(Anchor::middleLeft);
    row.label(model.effectText, Fonts::system, 28, TextColor::orange, size.at(0.28f, 0.55f), 1)
        ->setAnchor(Anchor::middleLeft);

    // A row at the top level gets no button, so menuCallback asks for a price only below that
    // level.
    if (model.level < maxIngredientLevel) {
        row.button({"scsj_sjan.png", localised("scsj_sj_%d.png")}, model.foodId, size.at(0.84f, 0.3f));
        row.picture("scsj_all_star.png", size.at(0.79f, 0.75f), 1);
        row.digits("bmFont/need_start_num.fnt", std::to_string(upgradeStarCost(model.level)),
                   size.at(0.86f, 0.72f), 1);
    } else {
        row.picture(localised("perfect_%d.png"), size.at(0.84f, 0.5f), 5);
    }
    return frame;
}

void UpgradeFoodTableView::menuCallback(MenuItem* item)
{
    // The result is used without a check for the end, so a button's tag must be the id of an
    // ingredient that is still in the models.
    UpgradeFoodModel& model = *std::ranges::find(models, item->tag(), &UpgradeFoodModel::foodId);
    const int cost = upgradeStarCost(model.level);
    if (freeStars() < cost || !upgradeReady) {
        sound().playSound(Sfx::refused);
        return;
    }
    // The button lies in a menu, and the menu on the row's frame, where cellBox tagged the
    // picture.
    const Node* row = item->parent()->parent();
    celebrate(row->childByTag(pictureTag));

    // The stars spent and the new level belong together, so both are stored within one batch.
    const SaveBatch batch;
    gameData().starsSpent += cost;
    store(StoreKey::starsSpent, gameData().starsSpent);
    // The whole model is rebuilt, because its effect text depends on the level too.
    model = modelOf(model.foodId, model.level + 1);
    store(StoreKey::ingredientLevel(model.foodId), model.level);
}

void UpgradeFoodTableView::celebrate(Node* picture)
{
    upgradeReady = false;
    ActionUtil::upFoodAct(picture, 0, pictureScale);
    // The end of this second run, not that of the picture's, calls updataCell, which allows the
    // next purchase.
    ActionUtil::upFoodAct(pacer, 0, pictureScale, call([this] { updataCell(); }));
    Utils::addParticle("lz/particle_jinbi10.plist", picture->position(), picture->parent(), 3);
    sound().playSound(Sfx::bought);
}

void UpgradeFoodTableView::updataCell()
{
    upgradeReady = true;
    pacer->stopAllActions();
    tableView()->reloadData();
}

} // namespace zelvit
