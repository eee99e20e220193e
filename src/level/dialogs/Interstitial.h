// The pace of interstitial advertisements, which the win, loss and bonus-game result dialogs share.
#pragma once

namespace zelvit {

/// Counts a result screen and shows an interstitial if one is due: never in the first two levels, on every
/// second result up to level 5, and on each from then on. Answers whether one was due.
bool showInterstitialIfDue();

} // namespace zelvit
