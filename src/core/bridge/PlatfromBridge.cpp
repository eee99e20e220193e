/*
 * Sends the game's requests to the current host and applies the host's commands to the game state.
 * Commands from other threads are posted to the scheduler, so `javaCallCpp` runs on the rendering
 * thread, where it parses them and picks the effect. Buying takes both directions: `pay` only
 * sends a request, and the goods arrive with a later "pay_b" command through `deliver`.
 */
#include "core/bridge/PlatfromBridge.h"

#include "core/bridge/Command.h"
#include "core/bridge/Host.h"
#include "core/state/GameData.h"
#include "core/store/ConfigXml.h"
#include "engine/action/Scheduler.h"

#include <atomic>

namespace zelvit {
namespace {

// What one purchase adds. A field left at its default adds nothing, so a row names just what its
// product contains.
struct Product {
    int number;
    unsigned price;
    unsigned cash = 0;
    unsigned coins = 0;
    int powerCapacity = 0;
    bool removesAds = false;

    // Relies on the numbering: the packs 101 to 106 lie below `PRODUCT_COIN_PACK`, 201, and other
    // products must not.
    constexpr bool isCashPack() const { return number < PRODUCT_COIN_PACK; }
};

constexpr Product products[] = {
    {.number = 101, .price = 6, .cash = 15, .coins = 1000},
    {.number = 102, .price = 18, .cash = 60},
    {.number = 103, .price = 98, .cash = 330, .removesAds = true},
    {.number = 104, .price = 198, .cash = 715, .removesAds = true},
    {.number = 105, .price = 328, .cash = 1240, .removesAds = true},
    {.number = 106, .price = 648, .cash = 2630, .removesAds = true},
    {.number = PRODUCT_COIN_PACK, .price = 6, .cash = 10, .coins = 1500},
    {.number = PRODUCT_POWER_CAPACITY, .price = 6, .powerCapacity = 3},
};

Host* currentHost = nullptr;
/// `PlatfromBridge::instance`, in a form that the host's threads may read.
std::atomic<bool> bridgeExists = false;

// Used for asking and for recognising a delivery, so both must keep the same form: 101 gives
// "org_tavrelix_zelvit_101".
std::string skuOf(int productNumber)
{
    return formatText("org_tavrelix_zelvit_%d", productNumber);
}

void credit(const Product& product)
{
    auto& data = gameData();
    // Decided before the flag is cleared below. Only cash is doubled: product 101 as the first
    // cash pack gives 30 cash but still 1000 coins. Other products leave the bonus for later.
    const bool doubled = product.isCashPack() && data.firstPurchaseBonus;
    data.cash += doubled ? 2 * product.cash : product.cash;
    data.coins += product.coins;
    data.powerMax += product.powerCapacity;
    data.paidTotal += product.price;
    if (product.removesAds) {
        data.adsRemoved = true;
        store(StoreKey::adsRemoved, 1);
    }
    if (doubled) {
        data.firstPurchaseBonus = false;
        store(StoreKey::firstPurchaseDone, 1);
    }
}

} // namespace

void setHost(Host* host)
{
    currentHost = host;
}

void postHostCommand(std::string json)
{
    // The text is moved into the task, since the caller's string is gone by the time it runs.
    if (bridgeExists)
        director().scheduler().post([json = std::move(json)] { bridge().javaCallCpp(json); });
}

PlatfromBridge::PlatfromBridge()
{
    bridgeExists = true;
}

PlatfromBridge::~PlatfromBridge()
{
    bridgeExists = false;
}

void PlatfromBridge::pay(int n)
{
    cppCallJava(toJson({"pay", skuOf(n)}));
}

void PlatfromBridge::showVideoAd()
{
    callJavaForStr("showVideo");
}

void PlatfromBridge::showInsetAd(int)
{
    if (!gameData().adsRemoved)
        callJavaForStr("showChaping");
}

void PlatfromBridge::showBanner(bool show)
{
    // Hiding is sent even after advertisements were removed, so a banner that is still up can go
    // away.
    if (!show)
        callJavaForStr("hideBanner");
    else if (!gameData().adsRemoved)
        callJavaForStr("showBanner");
}

void PlatfromBridge::openUrl(int n)
{
    if (currentHost)
        currentHost->openUrl(n);
}

void PlatfromBridge::showErr(std::int64_t code)
{
    if (currentHost)
        currentHost->showErr(code);
}

void PlatfromBridge::callJavaForStr(const std::string& name)
{
    cppCallJava(toJson({name}));
}

void PlatfromBridge::cppCallJava(const std::string& json)
{
    if (currentHost)
        currentHost->cppCallJava(json);
}

void PlatfromBridge::javaCallCpp(std::string_view json)
{
    const auto command = parseCommand(json);
    if (!command)
        return;
    // Unknown names fall through without effect, as does "pay_b" without a sku.
    if (command->name == "videoCallback")
        gameData().videoRewardPending = true;
    else if (command->name == "clickedChaping")
        rewardAdClick();
    else if (command->name == "pay_b" && command->sku)
        deliver(*command->sku);
}

void PlatfromBridge::deliver(std::string_view sku)
{
    // Spans the credits and the saving below until the function returns. A sku that matches no
    // product credits nothing.
    const SaveBatch batch;
    for (const auto& product : products)
        if (sku == skuOf(product.number))
            credit(product);
    store(StoreKey::paidTotal, gameData().paidTotal);
    gameData().saveData(SAVE_ALL);
    refreshTopBar();
}

void PlatfromBridge::rewardAdClick()
{
    // An even chance: a draw of 0.3 gives 0.6, cut to 0, and one of 0.7 gives 1.4, cut to 1.
    const bool lucky = static_cast<int>(2 * rng().unit()) == 1;
    if (lucky && runningScene() && !runningScene()->childByTag(TAG_ROULETTE_WIN))
        openPrizeDialog();
}

} // namespace zelvit
