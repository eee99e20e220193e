// Uses the game at random, and checks after every event that it is still sound. All it does goes through the
// driver's lines, which it notes first, so that zelvit-drive can do the same again.
#pragma once

#include "core/ui/Dialog.h"
#include "support/soak/Trial.h"

namespace zelvit::test {

class Monkey {
public:
    /// What is wrong with the game's surroundings on purpose, so that its complaints are in order.
    enum class Trouble { None, Save, Disk, Package };

    Monkey(Trial& trial, Game& game, Trouble trouble = Trouble::None);

    void roam(int events);
    /// Gets to a map that answers taps, without the back key. Throws at a dead end.
    void findTheMap();
    /// Carries out one of the driver's lines.
    void send(const std::string& line);

    /// The message boxes so far.
    const std::vector<std::string>& boxes() const { return boxes_; }

private:
    /// What a tap can spend or set going.
    struct Account {
        unsigned coins, cash;
        int power, starsSpent, payRequests, videoRequests;
        Weak<Node> scene;
        /// A tap before has set a stage going, which then spends the power and starts the stage.
        bool stageUnderway;
    };
    /// The topmost dialog and its topmost layer, which may be a confirmation over its panel.
    struct Cover {
        Weak<Dialog> dialog;
        Weak<Node> layer;
        bool exists;
        bool operator==(const Cover& other) const;
    };

    void act();
    void disturb();
    /// Now and then taps twice.
    void tap(Vec2 point);
    /// Fails when the tap lands on a dialog that slides out and buys something there, or when it does harm
    /// in the situation that the caller names (`onWhat`) or while a dialog slides in. A tap that no other
    /// follows at once is watched while what it started plays out.
    void tapOnce(Vec2 point, const char* onWhat = nullptr, bool watched = true);
    /// Flicks the list or the map and taps on it before it comes to rest.
    void flickAndTap(ScrollView& list);
    void wait(double seconds);
    Account account() const;
    Cover cover() const;
    /// The power for a stage flies, or a screen has stopped taking taps on its way out.
    bool stageIsUnderway() const;
    /// What a tap must not do where a player cannot mean it: spend coins, cash, power or stars, ask the
    /// host for a purchase or a video, start a stage or end the game. Empty when it did none of these.
    std::string harmSince(const Account& before) const;
    /// The buttons on the screen; those of the topmost dialog alone when there is one and `reachableOnly`.
    std::vector<Node*> buttons(bool reachableOnly) const;
    /// Prefers what has seldom been tapped, which takes the monkey deep.
    Vec2 pointOnOneOf(const std::vector<Node*>& nodes);
    Vec2 anywhere();
    bool mapAnswers();
    void check();

    Trial& trial_;
    Game& game_;
    Trouble trouble_;
    /// Mostly plays a stage properly, and so sees what comes after one.
    bool isDiligent_;
    std::map<std::string, int> timesTapped_;
    /// What a host would say to the game's requests.
    std::vector<std::string> answersDue_;
    std::vector<std::string> boxes_;
    /// The purchases and videos that the game has asked the host for.
    int payRequests_ = 0;
    int videoRequests_ = 0;
    Weak<Node> screen_;
    int stageProgress_ = 0;
};

/// A fresh, a mid-game or a finished save, rich or poor, on a screen of some shape at some time of day.
Game::Options anyGame(Trial& trial);

} // namespace zelvit::test
