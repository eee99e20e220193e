// Uses the game at random, and checks after every event that it is still sound. All it does goes through the
// driver's lines, which it notes first, so that zelvit-drive can do the same again.
#pragma once

#include "core/ui/Dialog.h"
#include "support/soak/Trial.h"

#include <optional>

namespace zelvit {
class GameScene;
}

namespace zelvit::test {

class Monkey {
public:
    /// What is wrong with the game's surroundings on purpose, so that its complaints are in order.
    enum class Trouble { None, Save, Disk, Package };

    Monkey(Trial& trial, Game& game, Trouble trouble = Trouble::None);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    void roam(int events);
    /// Gets to a map that answers taps, without the back key. Throws at a dead end.
    void findTheMap();
    /// Carries out one of the driver's lines.
    void send(const std::string& line);

    /// What a touch could change of a node: a hash of its place, look, state and text.
    struct Trait {
        const Node* node;
        std::size_t hash;
        bool operator==(const Trait&) const = default;
    };

    /// Something of a stage's floor that a tap can change, such as the stock of a trough, and its value.
    struct FloorMark {
        std::string what;
        long long value;
        bool operator==(const FloorMark&) const = default;
    };

    /// The message boxes so far.
    const std::vector<std::string>& boxes() const { return boxes_; }

private:
    /// What a tap can spend or set going.
    struct Account {
        unsigned coins, cash;
        int power, starsSpent, payRequests, videoRequests, urlRequests;
        Weak<Node> scene;
        bool onAStage;
        /// The player has chosen to start a stage, which then spends the power and starts the stage.
        bool stageUnderway;
        /// The press began on a dialog that a player cannot have seen yet, which must not even close.
        bool onADialogUnseen = false;
    };
    /// The topmost dialog and the layer that it shows (`shownLayerOf`), which may be a confirmation in place
    /// of its panel.
    struct Cover {
        Weak<Dialog> dialog;
        Weak<Node> layer;
        bool exists;
        bool operator==(const Cover& other) const;
    };
    /// The finger goes down at `from`, and comes up at `to` after `seconds`: a tap, a drag or a held press.
    struct Gesture {
        Vec2 from, to;
        double seconds = 0;
    };
    /// How many frames have shown a dialog, or the layer that it shows, since it last became visible in the
    /// running scene, or since that layer became the one shown: drawn frames in the foreground in which it
    /// was in sight (`showsInSight`). A panel that slides in is not seen while it is above the screen.
    struct Sighting {
        Weak<Node> node;
        int frames;
        /// The last look that found it visible.
        long long look;
    };
    /// A dialog beneath the one that a press began on, as it stood just before a touch of that press.
    struct Beneath {
        Weak<Dialog> dialog;
        std::string name;
        std::vector<Trait> traits;
        bool closing;
    };

    void act();
    void disturb();
    void jumpClock();
    /// Leaves the game for a second or more, as a player does who takes a call, and comes back; now and then
    /// taps the dialog on top soon after.
    void tripAway();
    /// Taps or drags on the topmost dialog where a picture of the dialog beneath it lies.
    void touchOverTheOneBeneath(Dialog& beneath);
    /// Now and then taps twice; the second tap lands near the first.
    void tap(Vec2 point);
    /// Taps about every half second, as a player busy on the floor does, without looking up: on the floor, or
    /// on whatever has come over it by itself meanwhile.
    void keepBusy();
    /// Holds a press for a while, in which what an earlier tap or the clock has set going may come.
    void hold(Vec2 point);
    /// Fails when the gesture begins on a dialog that slides out and buys something there, or when it does
    /// harm in the situation that the caller names (`onWhat`), on a dialog that a player cannot have seen yet
    /// (`unseenIn`), or on the floor of a stage that has closed. The release of a held press must also do no
    /// harm when a dialog has come in, or the stage has closed, since the finger went down. A gesture that no
    /// other follows at once is watched while what it started plays out. The points are judged as they are
    /// sent, in whole points. Answers whether it watched.
    bool perform(const Gesture& gesture, const char* onWhat = nullptr, bool watched = true);
    /// Flicks the list or the map and taps on it before it comes to rest.
    void flickAndTap(ScrollView& list);
    void wait(double seconds);
    Account account() const;
    Cover cover() const;
    /// After every frame: counts the frames that have shown each dialog and the layer that it shows, and
    /// notes what covers the screen.
    void sight();
    /// Before each touch is handed in: notes the dialogs beneath the one that the press began on, unless
    /// something over that dialog, such as a lesson, takes the press.
    void feelComing(Vec2 point, bool begins);
    /// After each touch is handed in: notes whether the touch, not the clock, changed what covers the screen,
    /// by opening or removing it, or by beginning to close it; and whether it changed a dialog beneath the
    /// one that its press began on.
    void feel();
    /// Before each touch is handed in: notes the stage's floor, if the touch's press began on it with no
    /// dialog over it and the stage has closed.
    void feelTheFloorComing(bool begins);
    /// After each touch is handed in: notes whether the touch changed the floor noted before it.
    void feelTheFloor();
    /// The topmost dialog is on its way out.
    bool coverCloses() const;
    /// How long the player has had the dialog and its topmost layer in sight, by the frames that have shown
    /// them; 0 while either has not shown.
    double secondsInSight(const Cover& cover) const;
    /// Why a press on the dialog would come before a player can have seen it, as the player sees it: a layer
    /// of it short of its place, a button that pops in, the win dialog's stars still coming, or less than
    /// half a second on the screen. Null when none of these holds.
    const char* unseenIn(Dialog& dialog) const;
    /// The start that the player chose is under way: the power flies to the stage that a press on a still
    /// dialog set going.
    bool stageIsUnderway() const;
    /// Notes a start that the last press, which was the player's to make, set going.
    void noteChosenStart();
    /// The running stage, or null.
    GameScene* stage() const;
    /// The stage's clock has run out and its floor is shut, until overtime is bought.
    bool floorIsClosed() const;
    /// What a tap must not do where a player cannot mean it: spend coins, cash, power or stars, ask the
    /// host for a purchase, a video or a web page, start a stage that the player did not choose, or end the
    /// game; nor, on a dialog that the player cannot have seen yet, leave the stage. Empty when it did none
    /// of these.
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
    int urlRequests_ = 0;
    std::vector<Sighting> sightings_;
    long long looks_ = 0;
    /// Between the lines `background` and `foreground`, in which nothing is drawn.
    bool inBackground_ = false;
    /// What covered the screen when the last frame, or touch, was done with.
    Cover coverSeen_{};
    bool coverClosedSeen_ = false;
    /// A touch since this was last cleared changed what covers the screen.
    bool touchChangedCover_ = false;
    /// The dialog on top when the press in progress began, unless it was on its way out.
    Weak<Dialog> pressedOn_;
    std::string pressedOnName_;
    std::vector<Beneath> beneath_;
    /// Every dialog of the running scene just before the touch.
    std::vector<const Dialog*> dialogsBefore_;
    /// The buttons of the dialog on top that a finger was on just before the touch.
    std::vector<Weak<MenuItem>> buttonsHeld_;
    /// What a touch on a dialog changed beneath it; empty while nothing has.
    std::string touchBeneath_;
    /// The stage on whose floor the press in progress began, with no dialog over it.
    Weak<GameScene> floorPressed_;
    /// That floor just before the touch, when the stage had closed.
    std::optional<std::vector<FloorMark>> floorBefore_;
    /// What a touch on the floor of a stage that has closed changed there; empty while nothing has.
    std::string touchOnTheClosedFloor_;
    Weak<Node> screen_;
    int stageProgress_ = 0;
    bool closed_ = false;
    /// The level entry or loss dialog on which the player chose to start a stage.
    Weak<Dialog> chosenStart_;
};

/// A fresh, a mid-game or a finished save, rich or poor, on a screen of some shape at some time of day.
Game::Options anyGame(Trial& trial);

} // namespace zelvit::test
