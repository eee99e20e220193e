// Loads texture atlases, once each, and registers skeletal animations.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace zelvit {

/// In the order of `imageNameArr`.
enum class Atlas {
    Title = 0,               // welcome
    MoreGames = 1,           // more_game
    MapUi1 = 2,              // level_bg_ui1
    MapUi2 = 3,              // level_bg_ui2
    MapBackground1 = 4,      // level_bg1
    MapBackground2 = 5,      // level_bg2
    MapBackground3 = 6,      // level_bg3
    MapBackground4 = 7,      // level_bg4
    MapBackground5 = 8,      // level_bg5
    MapBackground6 = 9,      // level_bg6
    MapButtons = 10,         // level_btn
    ChapterLock = 11,        // lock
    Dishes = 12,             // public_finish_1
    Guests1 = 13,            // public_guest_1
    Guests2 = 14,            // public_guest_2
    Guests3 = 15,            // public_guest_3
    OrderBox = 16,           // game_box
    Smoke = 17,              // game_smoke
    Closing = 18,            // closing
    Phone = 19,              // phone
    Ready = 20,              // ready
    Hud = 21,                // game_layer_top
    Ingredients = 22,        // public_food
    DishesOther = 23,        // public_finish_other
    OvertimeExtras = 24,     // game_overtime
    Pause = 25,              // game_pause
    Wheel = 26,              // roulette
    RecipeBook = 27,         // cp
    Shop = 28,               // cz
    IngredientUpgrades = 29, // scsj
    LevelEntry = 30,         // xgc
    Achievements = 31,       // cj
    Overtime = 32,           // jsjs
    Settings = 33,           // sz
    WheelPrize = 34,         // xyzp
    SignIn = 35,             // qd
    KitchenUpgrades = 36,    // cfsj
    Notices = 37,            // tsxx
    MilestoneReward = 38,    // ddlv
    Common = 39,             // public
    PayToSkip = 40,          // bxdd
    Kitchenware = 41,        // gs_cfsj
    LevelProps = 42,         // gs_other
    LevelBackground = 43,    // gs_bg1
    Loading = 44,            // jz
    Hint = 45,               // hint
    Guide = 46,              // guide
    BonusDishes = 47,        // box_finish
    BonusClosing = 48,       // xyx_closing
    BonusFood = 49,          // xyx_food
    BonusGame = 50,          // xyx
};

/// The base names of the atlases' files, by atlas id.
extern const std::array<std::string_view, 51> imageNameArr;

class ImageControl {
public:
    /// Does nothing when the atlas has been asked for before.
    static void initImageResourse(Atlas id);
    static void removeImageResourseById(Atlas id);
    /// Starts decoding the textures of the atlases that screens load later, so that opening one does not
    /// stall.
    static void prefetchUnloaded();
    /// Copies the name of the atlas's texture file, cut to fit, with a terminating zero.
    static void getImagePlistNameById(Atlas id, std::span<char> out);
    /// `base` is like "skeleton/smoke"; without a `config` the skeleton file is `base` + ".xml".
    static void addArmatureFileInfoControl(const std::string& base, const std::string& config = "");
};

} // namespace zelvit
