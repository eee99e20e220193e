// Every sound file of the game, by what it is heard for.
#pragma once

namespace zelvit {

namespace Music {
/// Also the title's.
inline constexpr const char* map = "mp3/music_bg_normal.mp3";
// `LoadingScene` preloads the three tracks by its own list, `preloadedMusic`; a constant added
// here is not picked up by itself.
inline constexpr const char* level = "mp3/music_bg_game.mp3";
inline constexpr const char* bonusGame = "mp3/music_bg_ltgame.mp3";
} // namespace Music

namespace Sfx {
// Buttons and dialogs
inline constexpr const char* click = "mp3/sound_djyx.mp3";
// Effects are preloaded in the same way, from `preloadedEffects`, which names them one by one.
inline constexpr const char* refused = "mp3/sound_djwx.mp3";
inline constexpr const char* bought = "mp3/sound_cjsj.mp3";
inline constexpr const char* ingredientUpgraded = "mp3/sound_scsj.mp3";
inline constexpr const char* achievementClaimed = "mp3/sound_lqcj.mp3";
inline constexpr const char* notice = "mp3/sound_xxts.mp3";
inline constexpr const char* powerSpent = "mp3/sound_tlfdan.mp3";
// Not in `preloadedEffects`, unlike the other sounds of this group.
inline constexpr const char* wheelSpin = "mp3/sound_zpzd.mp3";
inline constexpr const char* star = "mp3/sound_tgxx.mp3";
inline constexpr const char* stageLost = "mp3/sound_tgsb.mp3";

// The kitchen
inline constexpr const char* shelvesSlideIn = "mp3/sound_lgmkhzyq.mp3";
inline constexpr const char* putDown = "mp3/sound_ddzzc.mp3";
inline constexpr const char* grill = "mp3/sound_jg.mp3";
inline constexpr const char* waffleMachine = "mp3/sound_hfbj.mp3";
inline constexpr const char* friesMachine = "mp3/sound_dzl.mp3";
inline constexpr const char* cookingClock = "mp3/sound_ccmb.mp3";
inline constexpr const char* burnWarning = "mp3/sound_wcdhy.mp3";
inline constexpr const char* dishReady = "mp3/sound_wcpzzwc.mp3";
inline constexpr const char* dishFailed = "mp3/sound_zhd.mp3";
inline constexpr const char* bin = "mp3/sound_dlj.mp3";
inline constexpr const char* blackboard = "mp3/sound_hbcd.mp3";
inline constexpr const char* phoneOpen = "mp3/sound_djdh.mp3";
inline constexpr const char* phoneOrder = "mp3/sound_ddh.mp3";

// Drinks
inline constexpr const char* pourSoda = "mp3/sound_dgzqs.mp3";
// The other effect, besides `wheelSpin`, that the loading screen does not preload.
inline constexpr const char* pourFrothy = "mp3/sound_dpj.mp3";
inline constexpr const char* pourDrink = "mp3/sound_dyl.mp3";
inline constexpr const char* pourCoffee = "mp3/sound_dkf.mp3";
inline constexpr const char* bonusDrink = "mp3/sound_xyxdyl.mp3";

// Guests and money
inline constexpr const char* guestArrives = "mp3/sound_cgk.mp3";
inline constexpr const char* guestOrders = "mp3/sound_gkxhcsm.mp3";
inline constexpr const char* guestLeaves = "mp3/sound_nggk.mp3";
/// An ordered item is ticked off.
inline constexpr const char* served = "mp3/sound_hd.mp3";
/// A snack is handed over.
inline constexpr const char* give = "mp3/sound_fdx.mp3";
inline constexpr const char* awning = "mp3/sound_pbcx.mp3";
inline constexpr const char* collectCoins = "mp3/sound_zcsq.mp3";
inline constexpr const char* coinRegister = "mp3/sound_syj.mp3";
} // namespace Sfx

/// The slots of `SoundData::loopIds`.
enum LoopSlot {
    // The values index the array directly, so they run from 0 without gaps. Left and right have
    // slots of their own because `startLoop` ends whatever its slot holds: with a shared one, a
    // warning on one side would silence the other.
    LOOP_BURN_LEFT,
    LOOP_BURN_RIGHT,
    LOOP_WAFFLE_MACHINE,
    LOOP_GRILL,
    LOOP_FRIES_MACHINE,
    // Two slots again, so that stopping one clock leaves the other ticking.
    LOOP_CLOCK_LEFT,
    LOOP_CLOCK_RIGHT,
    LOOP_WHEEL,
    // Must stay last, as it gives `loopIds` its size, now 8. New slots go above it.
    LOOP_SLOT_COUNT,
};

} // namespace zelvit
