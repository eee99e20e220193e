// The pace of interstitial advertisements, which the win, loss and bonus-game result dialogs share.
#pragma once

namespace zelvit {

/// Counts a result screen and shows an interstitial if one is due: never in the first two levels, on every
/// second result up to level 5, and on each from then on. Answers whether one was due.
bool showInterstitialIfDue();

/// Checked every 0.2 s after an interstitial: a prize that it brought opens the prize dialog on one time in
/// two. Answers true once the prize has come, and the watch can stop. Nothing brings one so far.
bool takeInterstitialPrize();

/// How often a result dialog checks for a prize after its interstitial.
inline constexpr float interstitialPrizeCheckSeconds = 0.2f;

} // namespace zelvit
