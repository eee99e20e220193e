#include "core/app/LoadingScene.h"

#include "core/sound/Sounds.h"
#include "core/ui/ImageControl.h"
#include "core/ui/Utils.h"
#include "engine/audio/Audio.h"
#include "hub/LevelScene.h"

namespace zelvit {
namespace {

constexpr const char* preloadedMusic[] = {Music::map, Music::level, Music::bonusGame};

constexpr const char* preloadedEffects[] = {
    Sfx::burnWarning,
    Sfx::grill,
    Sfx::waffleMachine,
    Sfx::friesMachine,
    Sfx::cookingClock,
    Sfx::click,
    Sfx::refused,
    Sfx::collectCoins,
    Sfx::dishReady,
    Sfx::coinRegister,
    Sfx::phoneOpen,
    Sfx::phoneOrder,
    Sfx::guestArrives,
    Sfx::served,
    Sfx::blackboard,
    Sfx::bin,
    Sfx::pourDrink,
    Sfx::dishFailed,
    Sfx::give,
    Sfx::star,
    Sfx::stageLost,
    Sfx::ingredientUpgraded,
    Sfx::putDown,
    Sfx::bought,
    Sfx::achievementClaimed,
    Sfx::notice,
    Sfx::bonusDrink,
    Sfx::pourSoda,
    Sfx::pourCoffee,
    Sfx::guestOrders,
    Sfx::shelvesSlideIn,
    Sfx::guestLeaves,
    Sfx::awning,
    Sfx::powerSpent,
};

constexpr Atlas preloadedAtlases[] = {
    Atlas::Ingredients,     Atlas::DishesOther,    Atlas::Guests1,        Atlas::Guests2,
    Atlas::Guests3,         Atlas::Common,         Atlas::Dishes,         Atlas::Kitchenware,
    Atlas::KitchenUpgrades, Atlas::WheelPrize,     Atlas::Settings,       Atlas::MoreGames,
    Atlas::MapUi1,          Atlas::MapUi2,         Atlas::MapBackground1, Atlas::MapBackground2,
    Atlas::MapBackground3,  Atlas::MapBackground4, Atlas::MapBackground5, Atlas::MapBackground6,
    Atlas::LevelBackground, Atlas::Guide,          Atlas::Hint,           Atlas::Wheel,
};

constexpr const char* backgroundTextures[] = {
    "lz/0429_star.png",
    "lz/particle_cash.png",
    "lz/particle_bigstar7.png",
    "lz/particle_dianjishicai3.png",
    "lz/particle_fire6.png",
    "lz/particle_guanqiatubiao2.png",
    "lz/particle_jinbi10.png",
    "lz/particle_jinbifei2.png",
    "lz/particle_chengjiutishi3.png",
    "lz/particle_dedaojinbi.png",
    "lz/particle_fengmian.png",
    "lz/particle_tili.png",
    "trace.png",
};

/// Starts decoding the textures that screens load later, so that none stalls the frame that first shows it.
void prefetchTextures()
{
    ImageControl::prefetchUnloaded();
    for (const char* file : {"bmFont/digits.png", "wu.png", "wu2.png"})
        assets().prefetch(file);
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator(director().platform().packagePath() / "skeleton", error))
        if (entry.path().extension() == ".png")
            assets().prefetch("skeleton/" + entry.path().filename().string());
}

/// The first text and the first clipped shape that are ever drawn each stall for several frames, while the
/// glyphs' texture is made and the driver compiles shaders. Here nobody sees that.
Node* makeWarmUp()
{
    auto* clipped = ClippingNode::create(Sprite::fromFile(LoadingScene::logoFile));
    clipped->addChild(Sprite::fromFile(LoadingScene::logoFile));
    Node* warmUp = Node::create();
    warmUp->addChild(clipped);
    warmUp->addChild(Label::create("0", "", 20));
    return warmUp;
}

} // namespace

Scene* LoadingScene::createScene()
{
    auto* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

bool LoadingScene::init()
{
    addChild(ColorLayer::create({255, 255, 255, 255}));
    Utils::addSprite(logoFile, Utils::setAbsolutePos(320, 700), this, 1, 0.9f);
    return true;
}

void LoadingScene::onAppeared()
{
    // Otherwise every atlas of the game would stay in memory to the end. The title's is needed again only
    // when the player goes back to the title, which loads it anew.
    ImageControl::removeImageResourseById(Atlas::Title);
    // Decoding goes on during the wait, and is over before `backgroundTextures` arrive.
    prefetchTextures();
    run(sequence(delay(1), call([this] { addResources(); })));
}

void LoadingScene::addResources()
{
    Audio& audio = director().platform().audio();
    for (const char* file : preloadedMusic)
        audio.preloadMusic(file);
    for (const char* file : preloadedEffects)
        audio.preloadEffect(file);
    for (const Atlas atlas : preloadedAtlases)
        ImageControl::initImageResourse(atlas);
    for (const char* file : backgroundTextures) {
        assets().loadTextureAsync(file, [self = Weak<LoadingScene>(this)](Texture* texture) {
            if (self)
                self->resAsyncCallback(texture);
        });
    }
    // Behind the white.
    addChild(makeWarmUp(), -1);
}

void LoadingScene::resAsyncCallback(Texture*)
{
    if (++arrivedTextures_ != std::size(backgroundTextures))
        return;
    run(sequence(delay(1), call([] { director().pushScene(LevelScene::createScene()); })));
}

} // namespace zelvit
