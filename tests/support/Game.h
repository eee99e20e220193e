// The real game on the headless platform, played from outside: taps and time go in; the screen, the sounds
// and the save file come out. Tests, the driver and the other tools all stand on it. One runs at a time.
#pragma once

#include "core/state/GameData.h"
#include "core/store/ConfigXml.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "support/Folders.h"

#include <functional>
#include <map>

namespace zelvit {
class Arrival;
}

namespace zelvit::test {

/// Values of the save file by key.
using Saved = std::map<std::string, long long>;

/// How fast a test player is.
struct Pace {
    double tapsPerSecond = 4;
    /// Between something appearing and the first tap that answers it.
    double reactionSeconds = 0.3;
};

/// What a player's computer does and a test leaves out: sound, decoding in the background, and drawing.
class Machine {
public:
    virtual ~Machine() = default;
    virtual Audio& audio() = 0;
    /// Steps the world once, and draws it.
    virtual void runFrame(Director& director) = 0;
};

/// The name of a class, without its namespace.
std::string classNameOf(const std::type_info& type);

class Game {
public:
    struct Options {
        /// Written over the save, or over the first-run defaults, before the application starts.
        Saved saved{};
        Size size{640, 1136};
        /// Seconds since the epoch; noon UTC of 3 March 2025.
        std::int64_t clock = 1741003200;
        /// A temporary folder when empty.
        std::filesystem::path dataFolder{};
        std::filesystem::path package = packageFolder();
        /// Whether writes wait for the disk, as they do for a player.
        bool syncsToDisk = false;
        Machine* machine = nullptr;
    };

    struct Events {
        std::vector<std::string> sounds, host, boxes, missing;
    };

    /// Starts the application and runs its first frame, which shows the title.
    Game() : Game(Options{}) {}
    explicit Game(Options options);
    ~Game();

    // Life cycle

    /// Ends the application as closing the window does. It also ends when it asks to.
    void quit();
    /// Ends it as a power cut does: nothing more reaches the disk.
    void kill();
    /// Quits if need be and starts again, on the same save and clock.
    void restart();
    bool isRunning() const { return director_ != nullptr; }
    void background();
    void foreground();

    /// From the title, through the loading scene, until the map has appeared.
    void goToMap();
    /// Makes the scene the running one, for looking at a screen without the way to it. Loads the preloaded
    /// atlases first by going to the map.
    void show(const std::function<Scene*()>& makeScene);

    // Time

    void frame();
    /// Runs frames; the wall clock follows.
    void wait(double seconds);
    /// False when the condition has not come true in time.
    bool waitUntil(const std::function<bool()>& condition, double maxSeconds = 10);
    /// Moves only the wall clock, either way.
    void skip(double seconds);
    /// The time that all frames so far have taken.
    double secondsPlayed() const { return static_cast<double>(frames_) / 60; }
    /// Called after every frame that the application lives through, whatever runs it, for one who must see
    /// each; empty for none.
    void watchFrames(std::function<void()> watcher) { frameWatcher_ = std::move(watcher); }
    /// Called after each touch is handed in and before the frame that follows it: what changed since the last
    /// frame is then the touch's doing, not the clock's. Empty for none.
    void watchTouches(std::function<void()> watcher) { touchWatcher_ = std::move(watcher); }
    /// Called just before each touch is handed in, with its point and whether it begins a press: with
    /// `watchTouches`, what a touch alone changed can be told. Empty for none.
    void watchComingTouches(std::function<void(Vec2 point, bool begins)> watcher)
    {
        comingTouchWatcher_ = std::move(watcher);
    }

    // Input, in points of the visible area

    /// Press, a frame, release, a frame. Throws when a finger is down already, as `press` does.
    void tap(Vec2 point);
    /// In the node's middle. Throws when the node is null.
    void tap(const Node* node);
    /// On the topmost visible picture of that name. Throws when there is none.
    void tapPicture(std::string_view frame);
    /// At a design point.
    void tapAt(float x, float y);
    /// Throws when a finger is down already, as `press` does.
    void drag(Vec2 from, Vec2 to, double seconds);
    /// The finger goes down, then a frame. It stays down through what follows until `release`. Throws when it
    /// is down already.
    void press(Vec2 point);
    /// The finger, down since `press`, moves there, then a frame. Throws when no finger is down.
    void move(Vec2 point);
    /// The finger comes up there, then a frame.
    void release(Vec2 point);
    /// The back key, or another key that the screens may take for it; then a frame.
    void back(Key key = Key::Back);
    /// Hands in a host command and runs a frame.
    void host(std::string json);

    // The screen

    /// The visible nodes in drawing order; with `under`, that node and those below it.
    std::vector<Node*> nodes(Node* under = nullptr) const;
    template <class T>
    std::vector<T*> all(Node* under = nullptr) const
    {
        std::vector<T*> found;
        for (Node* node : nodes(under))
            if (auto* match = dynamic_cast<T*>(node))
                found.push_back(match);
        return found;
    }
    /// The topmost visible node of a class, or null.
    template <class T>
    T* find(Node* under = nullptr) const
    {
        const auto found = all<T>(under);
        return found.empty() ? nullptr : found.back();
    }
    /// Waits for a node of the class and, where it comes as a dialog does, for it and all else on the screen
    /// to arrive: then it takes taps. Throws at once, with the class's name, when none comes or it has not
    /// arrived by then.
    template <class T>
    T* waitFor(double maxSeconds = 10)
    {
        if (!waitUntil([this] { return find<T>() != nullptr && !isSettling(); }, maxSeconds))
            throw std::runtime_error(find<T>() ? classNameOf(typeid(T)) + " has not arrived in time; " +
                                                     whatSettles()
                                               : classNameOf(typeid(T)) + " has not come in time");
        return find<T>();
    }
    /// Waits for a node of the class to be on the screen, however far it is on its way in. Throws when none
    /// comes.
    template <class T>
    T* waitUntilShown(double maxSeconds = 10)
    {
        waitUntil([this] { return find<T>() != nullptr; }, maxSeconds);
        return required(find<T>(), classNameOf(typeid(T)));
    }
    /// Something on the screen is on its way in and takes no tap yet, or on its way out, as a dialog is.
    bool isSettling() const;
    /// Lets what a tap opened arrive, and what it closed go. Throws at once, with the names of what is still
    /// on its way, when something is after `maxSeconds`.
    void settle(double maxSeconds = 10);

    /// The visible sprites, other than fully transparent ones, whose picture's name starts with `prefix`.
    std::vector<Sprite*> pictures(std::string_view prefix, Node* under = nullptr) const;
    /// The topmost of those, or null.
    Sprite* picture(std::string_view prefix, Node* under = nullptr) const;
    /// The topmost visible button with that tag, or null.
    MenuItem* button(int tag, Node* under = nullptr) const;
    /// The topmost visible enabled button that the point lies on, or null.
    MenuItem* buttonAt(Vec2 point, Node* under = nullptr) const;
    /// Some picture of the node lies on the screen, as `showsInSight` judges it (`support/Sight.h`). Whether
    /// its ancestors are visible is not asked. Throws when the node is null.
    bool isInSight(const Node* node) const;
    /// Runs frames for that long, and notes after each whether the node was in sight.
    std::vector<bool> sightings(const Node* node, double seconds);
    /// What the visible labels say, other than fully transparent ones.
    std::vector<std::string> texts(Node* under = nullptr) const;

    /// Draws the frame into a PNG and answers the number of draw calls. Throws when it cannot.
    int shot(const std::filesystem::path& file);

    // What came out

    /// A value of the save file as it is on disk now; 0 when absent.
    int saved(const std::string& key) const;
    /// All of section ABCD, likewise.
    Saved savedValues() const;
    /// What happened since the last call.
    Events takeEvents();
    /// Every resource that was missing or broken since the first start.
    std::vector<std::string> missing() const;

    HeadlessPlatform& platform() { return platform_; }
    std::filesystem::path saveFile() const;

private:
    class RecordingHost;

    /// A touch is about to be handed in.
    void touching(Vec2 point, bool begins);
    /// A touch has been handed in.
    void touched();
    /// The arrivals on the screen that are on their way in or out.
    std::vector<Arrival*> settling() const;
    /// Their owners' names, for a wait that has run out.
    std::string whatSettles() const;
    /// Before a gesture: the hosts send one finger, and there is no second to put down.
    void refuseASecondFinger() const;

    template <class T>
    static T* required(T* node, std::string_view what)
    {
        if (!node)
            throw std::runtime_error(std::string(what) + " is not on the screen");
        return node;
    }

    void start();
    Director& running() const;

    TempFolder temporary_;
    HeadlessPlatform platform_;
    std::unique_ptr<RecordingHost> host_;
    std::unique_ptr<Director> director_;
    bool syncsToDisk_;
    Machine* machine_;
    long long frames_ = 0;
    /// Between `press` and `release`.
    bool fingerDown_ = false;
    std::function<void()> frameWatcher_;
    std::function<void()> touchWatcher_;
    std::function<void(Vec2, bool)> comingTouchWatcher_;
    std::vector<std::string> missingInEarlierRuns_;
    std::size_t missingReported_ = 0;
};

/// Whether the node is an enabled item of an enabled menu.
bool isButton(const Node* node);
/// The name of a node's class, without its namespace.
std::string classNameOf(const Node& node);

} // namespace zelvit::test
