// When a sign-in day opens, how many were missed, and how a day is paid or bought back.

#include "rewards/SignInLayer.h"

#include "core/state/AchievementData.h"
#include "core/state/WallClock.h"
#include "core/store/ConfigXml.h"

#include <algorithm>

namespace zelvit {
namespace {

constexpr int winsPerDay = 5;

const StaticsReset statics{SignInLayer::nowDate,   SignInLayer::continuousDay, SignInLayer::fillCount,
                           SignInLayer::playCount, SignInLayer::canSignIn,     SignInLayer::showSingin,
                           SignInLayer::nextCount};

/// A value that is no day of the cycle reads 0.
int storedDay(const char* key)
{
    const int day = stored(key);
    return day >= 0 && day <= signInCycleDays ? day : 0;
}

} // namespace

bool SignInLayer::siginRedPoint()
{
    const SaveBatch batch;
    nowDate = dayStamp();
    const int last = stored(StoreKey::signInDay);
    const int unpaidDay = storedDay(StoreKey::signInUnpaidDay);
    canSignIn = unpaidDay > 0;
    continuousDay = canSignIn ? unpaidDay : storedDay(StoreKey::signInDays);
    fillCount = storedInRange(StoreKey::signInMissedDays, 0, signInCycleDays - continuousDay);
    nextCount = continuousDay == 0;
    playCount = storedCount(StoreKey::signInWinsToday);
    showSingin = canSignIn || stored(StoreKey::signInShown) == 1;
    gameData().dailyAdCount = storedCount(StoreKey::dailyAdCount);

    // An unpaid day waits however long it takes, and the next one waits for it.
    if (canSignIn || nowDate <= last)
        return canSignIn;
    if (std::exchange(showSingin, false))
        store(StoreKey::signInShown, 0);
    if (playCount >= winsPerDay)
        openDay(last);
    return canSignIn;
}

void SignInLayer::openDay(int last)
{
    canSignIn = showSingin = true;
    gameData().dailyAdCount = playCount = 0;
    continuousDay = continuousDay % signInCycleDays + 1;
    nextCount = continuousDay == 1;
    fillCount = compareDayCount(nowDate, last);

    store(StoreKey::signInDay, nowDate);
    store(StoreKey::dailyAdCount, 0);
    store(StoreKey::signInShown, 1);
    store(StoreKey::signInWinsToday, 0);
    store(StoreKey::signInMissedDays, fillCount);
    store(StoreKey::signInUnpaidDay, continuousDay);
}

int SignInLayer::compareDayCount(int now, int last)
{
    if (nextCount || now / 10000 > last / 10000)
        return 0;
    const bool sameMonth = now / 100 % 100 == last / 100 % 100;
    const int missed = now % 100 + (sameMonth ? 0 : 30) - last % 100 - 1;
    return std::max(std::min(missed, signInCycleDays - continuousDay), 0);
}

void SignInLayer::grantOpenedDay()
{
    if (!std::exchange(canSignIn, false))
        return;
    const SaveBatch batch;
    awardWithIdx(continuousDay - 1);
    store(StoreKey::signInDays, continuousDay);
    store(StoreKey::signInUnpaidDay, 0);
}

bool SignInLayer::buyBackDay()
{
    // The button already takes taps while the calendar slides in, before today is paid.
    if (canSignIn || fillCount < 1 || !gameData().hasCash(refillPrice))
        return false;
    const SaveBatch batch;
    gameData().spendCash(refillPrice);
    awardWithIdx(continuousDay);
    store(StoreKey::signInMissedDays, --fillCount);
    store(StoreKey::signInDays, ++continuousDay);
    return true;
}

void SignInLayer::awardAction(int box)
{
    AchievementData::achievementCount(ACH_SIGN_IN, 1);
    pay(signInGoods(box));
}

} // namespace zelvit
