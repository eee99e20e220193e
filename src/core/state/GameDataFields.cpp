// The game state by field name, for tools that inspect a running game.
#include "core/state/GameData.h"

namespace zelvit {
namespace {

// Pairs a field's name with a pointer to the member, not with a value, so the table can be
// constant and serve whatever object visitFields runs on. A field of another type needs its own
// alternative in the variant.
struct NamedField {
    std::string_view name;
    std::variant<bool GameData::*, int GameData::*, unsigned GameData::*, float GameData::*> member;
};

// Takes the text and the member pointer from one token, so a renamed field can't keep its old name
// here: the entry stops compiling until it is changed too.
#define FIELD(name)                                                                                          \
    NamedField                                                                                               \
    {                                                                                                        \
#name, &GameData::name                                                                               \
    }
// The list is kept by hand. A number or flag added to GameData stays invisible to visitFields
// until it is entered here, and the order here is the order of the visits.
constexpr NamedField fields[] = {
    FIELD(coins),
    FIELD(cash),
    FIELD(currentLevel),
    FIELD(currentStage),
    FIELD(unlockedLevel),
    FIELD(stageProgress),
    FIELD(lockLevel),
    FIELD(totalStars),
    FIELD(starsSpent),
    FIELD(achievementStars),
    FIELD(power),
    FIELD(powerMax),
    FIELD(powerSeconds),
    FIELD(secondsAway),
    FIELD(powerCountdownMin),
    FIELD(powerCountdownSec),
    FIELD(infinitePowerOn),
    FIELD(infinitePowerLeft),
    FIELD(infinitePowerMin),
    FIELD(infinitePowerSec),
    FIELD(pendingPowerRefund),
    FIELD(goalType),
    FIELD(targetMoney),
    FIELD(targetGuests),
    FIELD(passMoney),
    FIELD(levelMoney),
    FIELD(moneyChanged),
    FIELD(heartMax),
    FIELD(feverOn),
    FIELD(guestInterval),
    FIELD(seatDelay),
    FIELD(phoneLevel),
    FIELD(phoneLines),
    FIELD(phoneLinesUsed),
    FIELD(configLoaded),
    FIELD(language),
    FIELD(operationMode),
    FIELD(ingredientHintPending),
    FIELD(burntHintPending),
    FIELD(paidTotal),
    FIELD(firstPurchaseBonus),
    FIELD(adsRemoved),
    FIELD(videoRewardPending),
    FIELD(adRewardPending),
    FIELD(adRewardFixedPrize),
    FIELD(adPacingCounter),
    FIELD(dailyAdCount),
    FIELD(rouletteCooldown),
    FIELD(mapEntryRequest),
    FIELD(signInRedPoint),
    FIELD(openPopupTag),
};
#undef FIELD

} // namespace

void GameData::visitFields(const std::function<void(std::string_view, FieldValue)>& visit) const
{
    // The lambda is instantiated for each pointer type in the variant. Both int and unsigned
    // values become long long, which holds either without loss; bool and float keep their type.
    for (const auto& field : fields)
        std::visit([&](auto member) { visit(field.name, this->*member); }, field.member);
}

} // namespace zelvit
