// The level from which each ingredient is announced and can be upgraded.
#pragma once

#include "core/state/Items.h"

namespace zelvit {

struct FoodUnlock {
    int foodId;
    int unlockLevel;
};

inline constexpr std::array<FoodUnlock, ingredientCount> foodUnlockArr{{
    {101, 1},  {102, 1},  {103, 3},  {104, 4},   {105, 4},   {106, 7},   {107, 10},  {108, 10},
    {109, 10}, {110, 12}, {111, 13}, {112, 14},  {113, 17},  {114, 18},  {115, 21},  {116, 22},
    {117, 32}, {118, 33}, {119, 35}, {120, 41},  {121, 42},  {122, 44},  {123, 49},  {124, 61},
    {125, 63}, {126, 65}, {127, 67}, {128, 69},  {129, 76},  {130, 84},  {131, 84},  {132, 91},
    {133, 91}, {134, 97}, {135, 99}, {136, 103}, {137, 106}, {138, 106}, {139, 114}, {140, 114},
}};

} // namespace zelvit
