// The only way between the game and its host: purchases, advertisements and links.
#pragma once

#include "core/Service.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace zelvit {

enum HostLink { LINK_APP_PAGE = 0, LINK_MORE_GAMES = 10000 };

/// The cash packs are the six numbers from `PRODUCT_FIRST_CASH_PACK`.
enum ProductNumber { PRODUCT_FIRST_CASH_PACK = 101, PRODUCT_COIN_PACK = 201, PRODUCT_POWER_CAPACITY = 301 };

class PlatfromBridge : public Service<PlatfromBridge> {
public:
    PlatfromBridge();
    ~PlatfromBridge();

    // To the host

    /// Only asks for the product numbered `n`: the goods are credited when the host delivers them.
    void pay(int n);
    void showVideoAd();
    /// An interstitial, unless advertisements were removed. `n` is not read.
    void showInsetAd(int n = 0);
    void showBanner(bool show);
    /// `n` is a `HostLink`.
    void openUrl(int n);
    void showErr(std::int64_t code);
    /// Sends a command that consists of its name.
    void callJavaForStr(const std::string& name);
    void cppCallJava(const std::string& json);

    // No host offers these.

    void simplifiedOrTraditional(int /*language*/) {}
    void share(int /*kind*/, const std::string& /*text*/) {}
    void shareToWeixin(int /*kind*/) {}
    void shareToFacebook() {}
    /// Whether a newer version is to be had.
    bool updateVersion() { return false; }

    // From the host

    /// Carries out a command; a malformed one changes nothing. Rendering thread only: hosts use
    /// `postHostCommand`.
    void javaCallCpp(std::string_view json);

    /// What commands do to the screens, which the bridge does not know.
    std::function<void()> refreshTopBar = [] {};
    std::function<void()> openPrizeDialog = [] {};

private:
    void deliver(std::string_view sku);
    void rewardAdClick();
};

inline PlatfromBridge& bridge()
{
    return *PlatfromBridge::getInstance();
}

} // namespace zelvit
