// The fixture of the reward tests: what the save file holds in goods, and a power cut.
#pragma once

#include "rewards/Goods.h"
#include "support/GameTest.h"
#include "support/Progress.h"

namespace zelvit {

inline void PrintTo(const Goods& goods, std::ostream* out)
{
    *out << formatText("%d coins, %d cash, %d power, %d capacity, hour %d", goods.coins, goods.cash,
                       goods.power, goods.powerMax, goods.unlimitedHour);
}

namespace test {

class RewardsTest : public GameTest {
protected:
    /// Starts a game and waits on its map. Gains count from the save as it was given.
    void arrive(const Saved& saved, std::int64_t laterBySeconds = 0)
    {
        Game::Options options{.saved = saved};
        options.clock += laterBySeconds;
        start(options);
        counted_ = onDisk();
        goToMap();
    }

    void powerCut()
    {
        game->kill();
        game->restart();
        goToMap();
    }

    /// What the save file has gained since the last call.
    Goods takeGain()
    {
        const Goods now = onDisk();
        const Goods before = std::exchange(counted_, now);
        return {now.coins - before.coins, now.cash - before.cash, now.power - before.power,
                now.powerMax - before.powerMax, now.unlimitedHour && !before.unlimitedHour};
    }

    /// Taps a picture, and answers how often that replaced the save file.
    int writesOfTap(std::string_view frame)
    {
        const int before = ConfigXml::writeCount;
        game->tapPicture(frame);
        return ConfigXml::writeCount - before;
    }

    static constexpr const char* claimButton = "public_closing_menu.png";

private:
    void goToMap()
    {
        game->goToMap();
        game->wait(0.1);
    }

    Goods onDisk() const
    {
        Saved saved = game->savedValues();
        const auto value = [&](const char* key) { return static_cast<int>(saved[key]); };
        return {value(StoreKey::coins), value(StoreKey::cash), value(StoreKey::power),
                value(StoreKey::powerMax), value(StoreKey::infinitePowerOn) == 1};
    }

    Goods counted_;
};

} // namespace test
} // namespace zelvit
