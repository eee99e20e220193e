// The steps of the tutorial. One overlay shows one step.
#pragma once

namespace zelvit {

enum GUIDE_STATE {
    /// Shows nothing and blocks every touch.
    GUIDE_NONE = 0,

    GUIDE_MAP_1 = 5101,
    GUIDE_MAP_2,
    GUIDE_CHECKED_1,
    GUIDE_CHECKED_2,

    GUIDE_COOK_1 = 5201,
    GUIDE_COOK_2,
    GUIDE_COOK_3,
    GUIDE_COOK_4,
    GUIDE_COOK_5,
    GUIDE_COOK_6,
    GUIDE_COOK_7,
    GUIDE_COOK_8,
    GUIDE_COOK_9,

    GUIDE_SEAT_1 = 5301,
    GUIDE_SEAT_2,

    GUIDE_PHONE_1 = 5401,
    GUIDE_PHONE_2,
    GUIDE_PHONE_3,
    GUIDE_PHONE_4,

    GUIDE_BURNT_1 = 5501,
    GUIDE_BURNT_2,
};

} // namespace zelvit
