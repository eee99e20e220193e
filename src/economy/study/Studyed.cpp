/*
 * Plays the celebration of a finished study as a chain in which each stage starts the next. A
 * flash is followed by the falling dish, whose last frame adds a button over the whole screen. A
 * tap on that brings in the banner, the stars and the confirming button. Only the confirming
 * button raises the recipe's status and stores it, then refreshes the table and removes the
 * screen.
 */
#include "economy/study/Studyed.h"

#include "core/sound/SoundData.h"
#include "core/store/ConfigXml.h"
#include "core/ui/ImageControl.h"
#include "economy/FoodMenuTableView.h"

namespace zelvit {
namespace {

struct DropKey {
    /// In screen heights.
    float y;
    float scaleX, scaleY;
};

/// One for each frame.
constexpr std::array<DropKey, 27> dropKeys{{
    {0.79f, 1.22f, 2.67f},   {0.7526f, 1.18f, 2.5f},  {0.6611f, 1.17f, 2.42f}, {0.5863f, 1.15f, 2.34f},
    {0.5317f, 1.14f, 2.26f}, {0.4894f, 1.12f, 2.18f}, {0.4657f, 1.11f, 2.1f},  {0.4586f, 1.09f, 2.02f},
    {0.39f, 1.86f, 0.96f},   {0.4278f, 1.57f, 1.38f}, {0.4639f, 1.28f, 1.81f}, {0.5079f, 1.25f, 2.0f},
    {0.5528f, 1.22f, 2.19f}, {0.5968f, 1.19f, 2.38f}, {0.6426f, 1.16f, 2.57f}, {0.6136f, 1.15f, 2.57f},
    {0.5819f, 1.14f, 2.58f}, {0.5502f, 1.13f, 2.58f}, {0.5229f, 1.12f, 2.59f}, {0.4938f, 1.11f, 2.59f},
    {0.4058f, 1.78f, 1.12f}, {0.4331f, 1.5f, 1.39f},  {0.4595f, 1.23f, 1.67f}, {0.4322f, 1.38f, 1.39f},
    {0.4331f, 1.38f, 1.39f}, {0.4349f, 1.39f, 1.4f},  {0.4331f, 1.4f, 1.4f},
}};
// The ninth key, where the dish is at its lowest, 0.39, and squashed to 1.86 by 0.96. The keys
// after it are the rebound and a second, softer landing.
constexpr std::size_t landingKey = 8;

} // namespace

void Studyed::initSkin(const FoodMenu& studied, FoodMenuTableView* grid, int bookTab)
{
    recipe = studied;
    table = grid;
    tab = bookTab;
    // The armatures that the later stages play must be registered before they are created by name.
    for (const char* skeleton : {"skeleton/smoke", "skeleton/guangxiaodonghua", "skeleton/shanliang"})
        ImageControl::addArmatureFileInfoControl(skeleton);

    const Size screen = visibleSize();
    const Canvas canvas = Canvas::inPointsOf(content);
    Sprite* background = canvas.picture("studyed_bg.png", screen.centre());
    // Each axis has its own factor, so the picture fills the screen exactly, even if that distorts
    // it.
    background->setScale(screen.width / background->width(), screen.height / background->height());

    const float w = measure("studyed_hw.png").width;
    for (const Vec2 point : {Vec2{0.6f * w, 0.4199f * screen.height}, spot(0, 0.5502f) + Vec2{0.1f * w, 0},
                             Vec2{screen.width - 0.6f * w, 0.4199f * screen.height}})
        canvas.picture("studyed_hw.png", point, 1);

    Node* flash = ColorLayer::create({255, 150, 0, 120});
    flash->setOpacity(0);
    // It has the same depth as the content but is added later, so it is drawn over it.
    addChild(flash, 2);
    // The dish follows after 1.1 seconds: 0.3 in, 0.3 out and a pause of 0.5.
    flash->run(sequence(fadeIn(0.3f), fadeOut(0.3f), delay(0.5f), call([this] { suShiSkin(); })));
}

void Studyed::suShiSkin()
{
    Sprite* dish = Utils::addSpriteFrame(formatText("finish_%d.png", recipe.id), spot(0, 0.75f), content, 3);
    dish->setY(dish->y() + dish->height() / 2);
    dish->setScale(dropKeys[0].scaleX, dropKeys[0].scaleY);
    dish->setOpacity(0);

    constexpr float frame = 1.0f / 60;
    std::vector<Action> steps;
    for (std::size_t k = 0; k < dropKeys.size(); ++k) {
        const DropKey& key = dropKeys[k];
        // Each key moves and scales within one sixtieth of a second, so the 27 keys take about
        // 0.45 seconds.
        steps.push_back(
            together(moveTo(frame, spot(0, key.y + 0.044f)), scaleTo(frame, key.scaleX, key.scaleY)));
        // Placed in the sequence right after the landing key, so the smoke starts as the dish
        // touches down. If the keys change, the index must follow.
        if (k == landingKey)
            steps.push_back(call([this] { smokeCallback(); }));
    }
    steps.push_back(call([this] { suShiCallback(); }));
    // The fade runs beside the steps, so the dish is fully visible after the first of them.
    dish->run(together(fadeIn(frame), sequence(std::move(steps))));
}

void Studyed::smokeCallback()
{
    Utils::addArmature("yanwudonghua", Armature::Loop::AsAuthored, Anchor::middle, spot(0, 0.48f), content,
                       4);
}

void Studyed::suShiCallback()
{
    // Added only now, so a tap during the flash or the fall cannot skip ahead.
    continueMenu = addTapAnywhere([this](MenuItem*) { dynamicSkin(); }, 1);
}

void Studyed::dynamicSkin()
{
    // Otherwise a second tap would build the banner, the button and the stars again on top of the
    // first ones.
    continueMenu->setEnabled(false);
    const Canvas canvas = Canvas::inPointsOf(content);

    Sprite* banner = canvas.picture("studyed_banner.png", spot(0, 0.8187f), 3);
    Canvas::inFractionsOf(banner).picture(localised("studyed_banner_str_%d.png"), {0.5f, 0.5f});
    banner->setOpacity(0);
    banner->setScale(0.5f, 1);
    // Overshoots in width and settles: from 0.5 to 1.15, back to 0.95 and then to 1. The height
    // stays at 1.
    banner->run(sequence(together(fadeIn(0.1f), scaleTo(0.1f, 1.15f, 1)), scaleTo(0.02f, 0.95f, 1),
                         scaleTo(0.01f, 1)));

    MenuItem* ok = addButton({"studyed_btn.png", localised("studyed_ok_%d.png")},
                             bindMenu(this, &Studyed::menuCallback), 0, spot(0, 0.2614f), 4);
    ok->setOpacity(0);
    ok->run(sequence(fadeIn(0.05f),
                     scaleThrough({{0.056f, 0.4f}, {0.0375f, 1.15f}, {0.028f, 0.85f}, {0.0186f, 1}})));

    const Vec2 centre = spot(0, 0.4965f);
    // One full turn every five seconds, at a depth below the dish.
    canvas.picture("studyed_spin.png", centre, 2, 1.7f)->run(forever(rotateBy(5, 360)));
    Utils::addArmature("guangxiaodonghua", Armature::Loop::Forever, Anchor::middle, centre, content, 2);
    Utils::addArmature("shanliang", Armature::Loop::Forever, Anchor::middle, centre, content, 5);
    addStars(content, "studyed_star.png", recipe.starRating, 0.3319f, 3);
}

void Studyed::menuCallback(MenuItem*)
{
    sound().playSound(Sfx::click);
    // The recipe is found by its id in the game data, so that the book's own entry is changed. The
    // tab must be a valid index, or at() throws.
    for (FoodMenu& entry : gameData().foodMenuVec.at(tab))
        if (entry.id == recipe.id)
            store(StoreKey::recipeStudy(entry.id), ++entry.status);
    // The table may be null, and is refreshed only after the status has changed.
    if (table)
        table->updataTableView();
    removeFromParent();
}

} // namespace zelvit
