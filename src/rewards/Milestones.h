// The levels that bring a one-time reward or a new feature once they are won.
#pragma once

#include <array>

namespace zelvit {

/// The `LANDMARK` kinds only put a marker on the map, and pay nothing.
enum MilestoneKind {
    REWARD_COINS = 101,
    REWARD_CASH = 102,
    REWARD_POWER = 103,
    REWARD_POWER_MAX = 104,
    REWARD_INFINITE_POWER = 105,
    REWARD_RANDOM = 106,
    REWARD_PACK_SMALL = 107,
    REWARD_PACK_BIG = 108,
    FEATURE_HUB_MENU = 201,
    LANDMARK_KITCHEN = 202,
    FEATURE_ROULETTE = 203,
    LANDMARK_RECIPES = 204,
    LANDMARK_TROPHY = 205,
};

struct Milestone {
    MilestoneKind kind;
    int level;
};

/// In rising order of the levels.
inline constexpr std::array<Milestone, 48> milestoneRewardArr{{
    {REWARD_POWER, 2},       {FEATURE_ROULETTE, 3},   {REWARD_RANDOM, 4},      {REWARD_POWER_MAX, 6},
    {REWARD_POWER, 7},       {FEATURE_HUB_MENU, 8},   {LANDMARK_KITCHEN, 9},   {REWARD_POWER, 11},
    {REWARD_RANDOM, 14},     {LANDMARK_RECIPES, 15},  {REWARD_PACK_SMALL, 17}, {REWARD_INFINITE_POWER, 20},
    {REWARD_RANDOM, 22},     {REWARD_POWER_MAX, 24},  {REWARD_RANDOM, 27},     {REWARD_POWER_MAX, 28},
    {REWARD_PACK_BIG, 30},   {REWARD_COINS, 32},      {REWARD_POWER_MAX, 34},  {LANDMARK_TROPHY, 35},
    {REWARD_CASH, 40},       {REWARD_PACK_SMALL, 42}, {REWARD_POWER_MAX, 44},  {REWARD_POWER_MAX, 48},
    {REWARD_PACK_SMALL, 50}, {REWARD_POWER_MAX, 52},  {REWARD_POWER_MAX, 57},  {REWARD_PACK_BIG, 60},
    {REWARD_COINS, 63},      {REWARD_COINS, 66},      {REWARD_CASH, 69},       {REWARD_COINS, 72},
    {REWARD_POWER, 75},      {REWARD_COINS, 78},      {REWARD_CASH, 81},       {REWARD_COINS, 84},
    {REWARD_CASH, 87},       {REWARD_PACK_SMALL, 90}, {REWARD_COINS, 93},      {REWARD_COINS, 96},
    {REWARD_CASH, 99},       {REWARD_COINS, 102},     {REWARD_POWER, 105},     {REWARD_COINS, 108},
    {REWARD_CASH, 111},      {REWARD_COINS, 114},     {REWARD_CASH, 117},      {REWARD_PACK_SMALL, 120},
}};

} // namespace zelvit
