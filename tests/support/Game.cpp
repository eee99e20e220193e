/*
 * Runs the application in this process, one sixtieth of a second at a time. Input goes to the
 * director and is followed by `frame()`, which moves the clock and the game together. Whenever a
 * frame finds that the application has ended, it calls `quit()`, so `director_` can become null
 * inside any call that runs frames; `running()` throws from then on. The platform and the save
 * folder outlive the director, which lets a restart carry on from the same save. Questions about
 * the screen walk the visible nodes in drawing order, so the last match is the topmost.
 */
#include "support/Game.h"

#include "core/app/AppDelegate.h"
#include "core/bridge/Host.h"
#include "core/ui/Arrival.h"
#include "core/ui/Utils.h"
#include "engine/audio/Audio.h"
#include "support/Sight.h"

#include <cxxabi.h>
#include <tinyxml2.h>

#include <cmath>

namespace fs = std::filesystem;

namespace zelvit::test {
namespace {

constexpr double frameSeconds = 1.0 / 60;

long framesIn(double seconds)
{
    // Rounds to the nearest frame: 1.5 s makes 90 frames, and 0.005 s makes none.
    return std::lround(seconds / frameSeconds);
}

// Children below zero in z order come before their parent, the others after it: with children at
// -1, 0 and 2 the order is -1, parent, 0, 2. This relies on the children being sorted by z order.
// A hidden node takes its whole subtree out.
void collect(Node* node, std::vector<Node*>& out)
{
    if (!node->isVisible())
        return;
    auto child = node->children().begin();
    for (; child != node->children().end() && (*child)->zOrder() < 0; ++child)
        collect(*child, out);
    out.push_back(node);
    for (; child != node->children().end(); ++child)
        collect(*child, out);
}

} // namespace

// Keeps the application's calls to its host as text, in order, until `takeEvents()` collects them.
// JSON is kept as it came; other calls begin with their name, as in "openUrl 3".
class Game::RecordingHost : public Host {
public:
    void cppCallJava(const std::string& json) override { calls.push_back(json); }
    void openUrl(int link) override { calls.push_back(formatText("openUrl %d", link)); }
    void showErr(std::int64_t code) override { calls.push_back(formatText("showErr %d", code)); }

    std::vector<std::string> calls;
};

// `temporary_` is declared before `platform_`, so its path exists when the platform is built.
// Saved values must be in place before `start()`, because the application is launched there.
Game::Game(Options options)
    : platform_({options.package, options.dataFolder.empty() ? temporary_.path() : options.dataFolder,
                 options.size, options.clock * 1000, options.machine ? &options.machine->audio() : nullptr,
                 options.machine != nullptr}),
      host_(std::make_unique<RecordingHost>()), syncsToDisk_(options.syncsToDisk), machine_(options.machine)
{
    fs::create_directories(platform_.writablePath());
    if (!options.saved.empty()) {
        {
            // This director serves only the writing and is gone before the real one is made. The
            // batch is declared after it and so ends first, while the director still exists.
            const Director forTheStore(platform_);
            ConfigXml::syncsToDisk = syncsToDisk_;
            const SaveBatch batch;
            for (const auto& [key, value] : options.saved)
                store(key, value);
        }
        resetProcessState();
    }
    start();
}

Game::~Game()
{
    quit();
}

void Game::start()
{
    director_ = std::make_unique<Director>(platform_);
    ConfigXml::syncsToDisk = syncsToDisk_;
    // The recorder is set before the launch, so that calls made during the launch are recorded
    // too.
    setHost(host_.get());
    if (!director_->launch(std::make_unique<AppDelegate>()))
        throw std::runtime_error("the application did not start");
    frame();
}

void Game::quit()
{
    if (!director_)
        return;
    // The names must be fetched while the director still holds its assets. Assigning is enough, as
    // `missing()` already begins with those of earlier runs.
    missingInEarlierRuns_ = missing();
    director_.reset();
    fingerDown_ = false;
    // The host goes only after the director, so calls made while the application shuts down still
    // find the recorder.
    setHost(nullptr);
    resetProcessState();
    platform_.audio().stopMusic();
    platform_.audio().stopAllEffects();
}

void Game::kill()
{
    // Shutting down in an orderly way may still write to the save folder. The copy is therefore
    // taken first and put back after `quit()`, which undoes such writes.
    const TempFolder asItWas;
    fs::copy(platform_.writablePath(), asItWas.path());
    quit();
    fs::remove_all(platform_.writablePath());
    fs::copy(asItWas.path(), platform_.writablePath());
}

void Game::restart()
{
    quit();
    start();
}

Director& Game::running() const
{
    if (!director_)
        throw std::runtime_error("the application has ended");
    return *director_;
}

void Game::background()
{
    running().enterBackground();
}

void Game::foreground()
{
    running().enterForeground();
}

void Game::goToMap()
{
    tap(visibleSize().centre());
    if (!waitUntil([] { return runningScene()->childByTag(TAG_LEVEL_LAYER) != nullptr; }))
        throw std::runtime_error("the map did not appear");
}

void Game::show(const std::function<Scene*()>& makeScene)
{
    // Long enough for the loading scene to load, but not to move on.
    if (gameData().upgradeVec.empty()) {
        tap(visibleSize().centre());
        wait(1.5);
        // A filled `upgradeVec` is what lets later calls skip the tap and the wait.
        gameData().initUpgradeVec();
    }
    // The scene is made only here, after loading, which is why the caller passes a function and
    // not a finished scene.
    running().replaceScene(makeScene());
    frame();
}

// Without an application the watcher is not called: `running()` is about to throw, and no touch
// will be handed in.
void Game::touching(Vec2 point, bool begins)
{
    if (director_ && comingTouchWatcher_)
        comingTouchWatcher_(point, begins);
}

void Game::touched()
{
    if (director_ && touchWatcher_)
        touchWatcher_();
}

void Game::frame()
{
    platform_.moveClock(frameSeconds);
    // The clock and the count go on even when the application has ended, so a wait still comes to
    // its end.
    ++frames_;
    if (!director_)
        return;
    // A machine steps the director itself; calling `step()` as well would advance the game twice
    // in one frame.
    if (machine_)
        machine_->runFrame(*director_);
    else
        director_->step();
    // Asked only after the step has returned, so the director is not destroyed in the middle of
    // its own work. The frame that ends the application does not reach the watcher.
    if (director_->hasEnded())
        quit();
    else if (frameWatcher_)
        frameWatcher_();
}

void Game::wait(double seconds)
{
    for (long count = framesIn(seconds); count > 0; --count)
        frame();
}

bool Game::waitUntil(const std::function<bool()>& condition, double maxSeconds)
{
    // The condition is tested before each frame and once more after the last: 10 s allow 600
    // frames and 601 tests. With 0 s it is tested once and no frame runs.
    for (long count = framesIn(maxSeconds); !condition(); --count) {
        if (count <= 0)
            return false;
        frame();
    }
    return true;
}

bool Game::isInSight(const Node* node) const
{
    // Called only for its exception when the application has ended.
    running();
    return showsInSight(*required(node, "the node to look for"));
}

std::vector<bool> Game::sightings(const Node* node, double seconds)
{
    std::vector<bool> inSight;
    // Half a second gives 30 entries. The node must live through all of them, since only a null
    // pointer is noticed.
    for (long count = framesIn(seconds); count > 0; --count) {
        frame();
        inSight.push_back(isInSight(node));
    }
    return inSight;
}

std::vector<Arrival*> Game::settling() const
{
    // Only visible arrivals are found, so one below a hidden node holds up no wait.
    std::vector<Arrival*> arrivals = all<Arrival>();
    std::erase_if(arrivals, [](const Arrival* arrival) {
        return arrival->life() != Arrival::Life::Entering && arrival->life() != Arrival::Life::Closing;
    });
    return arrivals;
}

bool Game::isSettling() const
{
    return !settling().empty();
}

void Game::settle(double maxSeconds)
{
    if (!waitUntil([this] { return !isSettling(); }, maxSeconds))
        throw std::runtime_error(formatText("nothing settles in %.2f s; %s", maxSeconds, whatSettles()));
}

std::string Game::whatSettles() const
{
    std::string names;
    // The parent is named because the arrival's own class would not tell which dialog is meant.
    for (const Arrival* arrival : settling())
        names += (names.empty() ? "" : ", ") + classNameOf(*arrival->parent()) +
                 (arrival->life() == Arrival::Life::Entering ? " is entering" : " is closing");
    return names.empty() ? "all else has settled" : names;
}

void Game::skip(double seconds)
{
    platform_.moveClock(seconds);
}

void Game::tap(Vec2 point)
{
    // With equal ends `drag()` sends no moves, and one frame's time makes a single frame between
    // press and release.
    drag(point, point, frameSeconds);
}

void Game::tap(const Node* node)
{
    tap(required(node, "the node to tap")->worldBox().centre());
}

void Game::tapPicture(std::string_view frame)
{
    tap(required(picture(frame), frame));
}

void Game::tapAt(float x, float y)
{
    tap(Utils::setAbsolutePos(x, y));
}

void Game::refuseASecondFinger() const
{
    if (fingerDown_)
        throw std::runtime_error("a finger is down already");
}

void Game::press(Vec2 point)
{
    refuseASecondFinger();
    touching(point, true);
    running().touchBegan(point);
    touched();
    // Set before the frame, because a frame that ends the application clears the flag through
    // `quit()`. Set afterwards, it would stay true and make a restarted game refuse its first
    // touch.
    fingerDown_ = true;
    frame();
}

void Game::move(Vec2 point)
{
    // As on a phone or with a mouse, the finger is only followed while it is down.
    if (!fingerDown_)
        throw std::runtime_error("no finger is down");
    touching(point, false);
    running().touchMoved(point);
    touched();
    frame();
}

void Game::release(Vec2 point)
{
    touching(point, false);
    running().touchEnded(point);
    touched();
    fingerDown_ = false;
    frame();
}

void Game::drag(Vec2 from, Vec2 to, double seconds)
{
    refuseASecondFinger();
    touching(from, true);
    running().touchBegan(from);
    touched();
    // At least one frame passes between press and release, even for a duration of 0. From (0, 0)
    // to (30, 0) in 0.05 s takes three frames, with moves to x = 10, 20 and 30; the last always
    // lands on `to`.
    const long count = std::max(framesIn(seconds), 1L);
    for (long i = 1; i <= count && director_; ++i) {
        if (from != to) {
            const Vec2 point = from + (to - from) * (static_cast<float>(i) / static_cast<float>(count));
            touching(point, false);
            director_->touchMoved(point);
            touched();
        }
        frame();
    }
    // A frame of the loop may have ended the application; then there is nobody left to take the
    // release, and the drag finishes without an error.
    if (director_) {
        touching(to, false);
        director_->touchEnded(to);
        touched();
    }
    frame();
}

void Game::back(Key key)
{
    running().keyReleased(key);
    frame();
}

void Game::host(std::string json)
{
    running();
    postHostCommand(std::move(json));
    frame();
}

std::vector<Node*> Game::nodes(Node* under) const
{
    std::vector<Node*> visible;
    // Without a running application the list is empty, so searches built on it find nothing and do
    // not throw. Whether the ancestors of `under` are visible is not checked.
    if (Node* root = under ? under : director_ ? director_->runningScene() : nullptr)
        collect(root, visible);
    return visible;
}

std::vector<Sprite*> Game::pictures(std::string_view prefix, Node* under) const
{
    auto sprites = all<Sprite>(under);
    std::erase_if(sprites, [&](const Sprite* sprite) {
        return !sprite->frameName().starts_with(prefix) || sprite->displayedOpacity() == 0;
    });
    return sprites;
}

Sprite* Game::picture(std::string_view prefix, Node* under) const
{
    const auto sprites = pictures(prefix, under);
    return sprites.empty() ? nullptr : sprites.back();
}

MenuItem* Game::button(int tag, Node* under) const
{
    const auto items = all<MenuItem>(under);
    const auto found =
        std::find_if(items.rbegin(), items.rend(), [&](const MenuItem* item) { return item->tag() == tag; });
    return found == items.rend() ? nullptr : *found;
}

MenuItem* Game::buttonAt(Vec2 point, Node* under) const
{
    const auto items = all<MenuItem>(under);
    // Only menu items are compared with the point; something else drawn over the button does not
    // rule it out.
    const auto found = std::find_if(items.rbegin(), items.rend(), [&](const MenuItem* item) {
        return isButton(item) && item->worldBox().contains(point);
    });
    return found == items.rend() ? nullptr : *found;
}

std::vector<std::string> Game::texts(Node* under) const
{
    std::vector<std::string> said;
    for (const Label* label : all<Label>(under))
        if (label->displayedOpacity() > 0)
            said.push_back(label->text());
    return said;
}

int Game::shot(const fs::path& file)
{
    const auto taken = platform_.takeShot(running());
    if (!taken)
        throw std::runtime_error("there is no OpenGL ES 2 to draw with");
    if (!HeadlessPlatform::savePng(taken->image, file))
        throw std::runtime_error("cannot write " + file.string());
    return taken->drawCalls;
}

fs::path Game::saveFile() const
{
    return platform_.writablePath() / "Zelvit_config.xml";
}

Saved Game::savedValues() const
{
    tinyxml2::XMLDocument document;
    // A file that cannot be read leaves the document empty. The handle passes a missing element on
    // as null, so the result is then an empty map.
    document.LoadFile(saveFile().c_str());
    Saved values;
    if (const auto* section = tinyxml2::XMLHandle(document)
                                  .FirstChildElement("config")
                                  .FirstChildElement(StoreKey::gameSection)
                                  .ToElement())
        for (const auto* attribute = section->FirstAttribute(); attribute; attribute = attribute->Next())
            values[attribute->Name()] = std::atoll(ConfigXml::read(attribute->Value()).c_str());
    return values;
}

int Game::saved(const std::string& key) const
{
    // The map's `long long` is narrowed to `int`; for larger values use `savedValues()`.
    return static_cast<int>(savedValues()[key]);
}

Game::Events Game::takeEvents()
{
    const auto allMissing = missing();
    const auto firstNew =
        allMissing.begin() + static_cast<std::ptrdiff_t>(std::exchange(missingReported_, allMissing.size()));
    return {platform_.takeSounds(),
            std::exchange(host_->calls, {}),
            platform_.takeMessageBoxes(),
            {firstNew, allMissing.end()}};
}

std::vector<std::string> Game::missing() const
{
    auto names = missingInEarlierRuns_;
    // A resource that is missing in two runs appears twice, once for each.
    if (director_)
        names.insert(names.end(), director_->assets().missing().begin(), director_->assets().missing().end());
    return names;
}

bool isButton(const Node* node)
{
    const auto* item = dynamic_cast<const MenuItem*>(node);
    // The menu must be the direct parent: an item nested in anything else is no button. A null
    // node gives false.
    const auto* menu = item ? dynamic_cast<const Menu*>(item->parent()) : nullptr;
    return menu && menu->isEnabled() && item->isEnabled();
}

std::string classNameOf(const std::type_info& type)
{
    // The demangled name is allocated with `malloc`, hence `std::free` as its deleter.
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = full.get();
    // "zelvit::Arrival" becomes "Arrival". Without a colon `rfind` gives `npos`, and adding 1
    // wraps to 0, which keeps the whole name. The result is a copy, since `full` is freed on
    // return.
    return std::string(name.substr(name.rfind(':') + 1));
}

std::string classNameOf(const Node& node)
{
    // Through a reference `typeid` gives the object's actual class, not `Node`.
    return classNameOf(typeid(node));
}

} // namespace zelvit::test
