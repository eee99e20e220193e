#include "core/bridge/PlatfromBridge.h"

#include "core/bridge/Host.h"
#include "core/state/GameData.h"
#include "core/store/ConfigXml.h"
#include "engine/action/Scheduler.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <optional>

namespace zelvit {
namespace {

struct Product {
    int number;
    unsigned price;
    unsigned cash = 0;
    unsigned coins = 0;
    int powerCapacity = 0;
    bool removesAds = false;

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

std::string skuOf(int productNumber)
{
    return formatText("org_tavrelix_zelvit_%d", productNumber);
}

std::string jsonObject(std::initializer_list<std::pair<const char*, std::string>> members)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    writer.StartObject();
    for (const auto& [name, value] : members) {
        writer.Key(name);
        writer.String(value.c_str());
    }
    writer.EndObject();
    return buffer.GetString();
}

std::optional<std::string_view> stringMember(const rapidjson::Value& object, const char* name)
{
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString())
        return std::nullopt;
    return std::string_view(member->value.GetString(), member->value.GetStringLength());
}

void credit(const Product& product)
{
    auto& data = gameData();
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
    director().scheduler().post([json = std::move(json)] {
        if (PlatfromBridge::instance)
            PlatfromBridge::instance->javaCallCpp(json);
    });
}

void PlatfromBridge::pay(int productNumber)
{
    cppCallJava(jsonObject({{"cmd", "pay"}, {"sku", skuOf(productNumber)}}));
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
    if (!show)
        callJavaForStr("hideBanner");
    else if (!gameData().adsRemoved)
        callJavaForStr("showBanner");
}

void PlatfromBridge::openUrl(int link)
{
    if (currentHost)
        currentHost->openUrl(link);
}

void PlatfromBridge::showErr(std::int64_t code)
{
    if (currentHost)
        currentHost->showErr(code);
}

void PlatfromBridge::callJavaForStr(const std::string& name)
{
    cppCallJava(jsonObject({{"cmd", name}}));
}

void PlatfromBridge::cppCallJava(const std::string& json)
{
    if (currentHost)
        currentHost->cppCallJava(json);
}

void PlatfromBridge::javaCallCpp(std::string_view json)
{
    rapidjson::Document command;
    // Iterative, so that deep nesting cannot overflow the stack.
    command.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    if (command.HasParseError() || !command.IsObject())
        return;

    const auto name = stringMember(command, "cmd");
    const auto sku = stringMember(command, "sku");
    if (name == "videoCallback")
        gameData().videoRewardPending = true;
    else if (name == "clickedChaping")
        rewardAdClick();
    else if (name == "pay_b" && sku)
        deliver(*sku);
}

void PlatfromBridge::deliver(std::string_view sku)
{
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
    const bool lucky = static_cast<int>(2 * rng().unit()) == 1;
    if (lucky && runningScene() && !runningScene()->childByTag(TAG_ROULETTE_WIN))
        openPrizeDialog();
}

} // namespace zelvit
