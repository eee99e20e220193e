// The colours, fonts and particle files that many screens share.
#pragma once

#include "core/Common.h"

namespace zelvit {

/// What darkens the screen behind a dialog.
inline constexpr Color4 backdropColor{0, 0, 0, 153};

namespace TextColor {
inline constexpr Color3 grey{125, 125, 125};
inline constexpr Color3 brown{142, 77, 15};
inline constexpr Color3 red{172, 45, 6};
inline constexpr Color3 rust{179, 86, 37};
inline constexpr Color3 orange{252, 94, 0};
inline constexpr Color3 slate{72, 72, 74};
inline constexpr Color3 darkBrown{100, 48, 22};
} // namespace TextColor

namespace Fonts {
inline constexpr const char* display = "fonts/BRLNSDB.TTF";
inline constexpr const char* system = "";
} // namespace Fonts

namespace Particles {
inline constexpr const char* tapBurst = "lz/particle_dianjishicai3.plist";
inline constexpr const char* flightTrail = "lz/particle_jinbifei2.plist";
} // namespace Particles

} // namespace zelvit
