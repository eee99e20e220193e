#include "support/soak/Monkey.h"

#include "core/bridge/Command.h"
#include "hub/CheckedLayer.h"
#include "hub/LevelAddButton.h"
#include "hub/LevelScene.h"
#include "hub/SettingLayer.h"
#include "level/dialogs/ClosingLoseLayer.h"
#include "level/dialogs/ClosingWinLayer.h"
#include "level/dialogs/PauseLayer.h"
#include "level/dialogs/PhoneLayer.h"
#include "level/guests/Guest.h"
#include "level/guests/Harvest.h"
#include "level/kitchen/Blackboard.h"
#include "level/kitchen/BubbleFood.h"
#include "level/kitchen/FinishFood.h"
#include "level/kitchen/FoodIngredients.h"
#include "level/kitchen/Snack.h"
#include "level/kitchen/StationClock.h"
#include "level/scene/GameScene.h"
#include "rewards/SignInLayer.h"
#include "support/BonusPlayer.h"
#include "support/Driver.h"
#include "support/Lessons.h"
#include "support/Progress.h"
#include "support/Sight.h"
#include "support/player/Shopping.h"
#include "support/soak/Mutation.h"
#include "tutorial/NewGuideLayer.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <limits>
#include <numbers>

namespace zelvit::test {
namespace {

constexpr double clockJumps[] = {1, 299, 3600, 86400, 3 * 86400, 116 * 86400, 400 * 86400};
/// Enough to sit out a stage with overtime and a bonus game.
constexpr int stepsToTheMap = 600;
/// The longest time between the taps of a double tap, and how far apart they may land.
constexpr double doubleTapSeconds = 0.5;
constexpr float doubleTapReach = 150;
/// How long a dialog must have been visible before a player can answer it.
constexpr double sightSeconds = 0.5;
/// How long the game is left in the background at the least.
constexpr double awaySeconds = 1;
/// The longest that a press is held.
constexpr double holdSeconds = 3;
/// Covers the flight of the power to a stage and the step to its scene.
constexpr double watchSeconds = 0.75;
constexpr double frameSeconds = 1.0 / 60;

bool isPlaying()
{
    return runningScene()->childByTag(TAG_GAME_LAYER) || BonusPlayer::isBonusGameRunning();
}

bool isOnScreen(const Node* node)
{
    return Rect{{0, 0}, visibleSize()}.contains(node->worldBox().centre());
}

/// The driver's lines hold whole points.
Vec2 asSent(Vec2 point)
{
    return {static_cast<float>(static_cast<int>(point.x)), static_cast<float>(static_cast<int>(point.y))};
}

std::string wordsFor(Vec2 point)
{
    return formatText("%d %d", static_cast<int>(point.x), static_cast<int>(point.y));
}

/// The calendar's buy-back, which keeps buying while the calendar slides out, even before it has shown.
const MenuItem* buyBackOf(Game& game, Dialog* dialog)
{
    if (!dynamic_cast<SignInLayer*>(dialog))
        return nullptr;
    const auto hasItsFace = [&](MenuItem* item) {
        return std::ranges::any_of(game.all<Sprite>(item),
                                   [](const Sprite* face) { return face->frameName() == "qd_bq_an.png"; });
    };
    for (MenuItem* item : game.all<MenuItem>(dialog))
        if (isButton(item) && hasItsFace(item))
            return item;
    return nullptr;
}

/// A layer of the dialog, such as its panel, is short of the place where it rests.
bool slidesIn(const Dialog& dialog)
{
    return std::ranges::any_of(dialog.children(), [](const Ref<Node>& child) {
        return child->isVisible() && dynamic_cast<const Layer*>(child.get()) &&
               !dynamic_cast<const ColorLayer*>(child.get()) && child->position() != Vec2{0, 0};
    });
}

/// It pops in: it fades in, or it has not yet bounced back to its size. Some buttons are clear for good over
/// a picture that shows them.
bool popsIn(const Node* node)
{
    constexpr float tolerance = 1e-3f;
    const int opacity = node->displayedOpacity();
    return (opacity > 0 && opacity < 255) || std::abs(node->scaleX() - 1) > tolerance ||
           std::abs(node->scaleY() - 1) > tolerance;
}

/// The win dialog's buttons wait for its last star, which comes in after the others.
bool starsAreComing(const Game& game, Dialog& dialog)
{
    if (!dynamic_cast<ClosingWinLayer*>(&dialog))
        return false;
    return std::ranges::any_of(game.all<Sprite>(&dialog), [](const Sprite* star) {
        const std::string& frame = star->frameName();
        return frame.starts_with("public_star_") && !frame.starts_with("public_star_b") &&
               (star->displayedOpacity() < 255 || popsIn(star));
    });
}

/// The button, or what carries it, moves.
bool bobs(const Node* button)
{
    int levels = 3;
    for (const Node* node = button; node && levels > 0; node = node->parent(), --levels)
        if (node->hasActions())
            return true;
    return false;
}

/// The level entry dialog and the loss dialog start a stage once the power has flown.
bool powerFliesToAStage(const Game& game, Dialog* dialog)
{
    return (dynamic_cast<CheckedLayer*>(dialog) || dynamic_cast<ClosingLoseLayer*>(dialog)) &&
           std::ranges::any_of(game.pictures("btn_level_power_ui.png", dialog), &Node::hasActions);
}

/// The dialog and the layer that it shows, such as its panel or a confirmation in place of it.
std::vector<Node*> dialogAndLayer(Dialog& dialog)
{
    Node* layer = shownLayerOf(dialog);
    return layer == &dialog ? std::vector<Node*>{&dialog} : std::vector<Node*>{&dialog, layer};
}

/// Something drawn over the dialog takes a touch at the point: a node that covers what lies below, such as
/// another dialog, or a button, such as the clear ones that a lesson's step shown over a dialog lays over
/// the screen around its window. The step itself covers nothing.
bool takenAbove(const Game& game, const Dialog& dialog, Vec2 point)
{
    const auto shown = game.nodes();
    const auto last = std::ranges::find_if(shown.rbegin(), shown.rend(), [&](const Node* node) {
        return node == &dialog || node->isDescendantOf(dialog);
    });
    return std::any_of(shown.rbegin(), last, [&](const Node* node) {
        return node->covers() || (isButton(node) && node->worldBox().contains(point));
    });
}

/// Every dialog in the tree, shown or hidden.
void collectDialogs(Node& node, std::vector<Dialog*>& found)
{
    if (auto* dialog = dynamic_cast<Dialog*>(&node))
        found.push_back(dialog);
    for (const Ref<Node>& child : node.children())
        collectDialogs(*child, found);
}

template <class T>
void mix(std::size_t& hash, const T& value)
{
    hash ^= std::hash<T>{}(value) + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
}

/// What a touch could change of the node and those below it, other than dialogs of their own: places,
/// visibility, opacity, running actions, pictures, texts, and the state of menus, buttons and toggles.
void describe(const Node& node, std::vector<Monkey::Trait>& traits)
{
    std::size_t hash = 0;
    for (const float number : {node.x(), node.y(), node.scaleX(), node.scaleY(), node.rotation()})
        mix(hash, number);
    mix(hash, node.isVisible());
    mix(hash, node.opacity());
    mix(hash, node.hasActions());
    mix(hash, node.children().size());
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        mix(hash, sprite->frameName());
    if (const auto* label = dynamic_cast<const Label*>(&node))
        mix(hash, label->text());
    if (const auto* menu = dynamic_cast<const Menu*>(&node))
        mix(hash, menu->isEnabled());
    if (const auto* item = dynamic_cast<const MenuItem*>(&node)) {
        mix(hash, item->isEnabled());
        mix(hash, item->isPressed());
    }
    if (const auto* toggle = dynamic_cast<const Toggle*>(&node))
        mix(hash, toggle->selectedIndex());
    traits.push_back({&node, hash});
    for (const Ref<Node>& child : node.children())
        if (!dynamic_cast<const Dialog*>(child.get()))
            describe(*child, traits);
}

std::vector<Monkey::Trait> traitsOf(const Dialog& dialog)
{
    std::vector<Monkey::Trait> traits;
    describe(dialog, traits);
    return traits;
}

/// Which of the nodes changed, for the report.
std::string whatChanged(const std::vector<Monkey::Trait>& before, const std::vector<Monkey::Trait>& after)
{
    const auto [was, is] = std::ranges::mismatch(before, after);
    if (was == before.end() || is == after.end() || was->node != is->node)
        return "what it holds";
    const Node& node = *is->node;
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    const auto* label = dynamic_cast<const Label*>(&node);
    return "a " + classNameOf(node) + (sprite ? " " + sprite->frameName() : "") +
           (label ? " '" + label->text() + "'" : "");
}

/// What a tap can change of the stage's floor, in the order of the tree: the stock of the troughs and
/// counters, the food in the trays, the dishes, the stations' clocks, the guests' orders, the heaps of coins
/// on the table, the ticks, the recipe board and the dialogs that the floor opens.
void markFloor(const Node& node, std::vector<Monkey::FloorMark>& marks)
{
    if (dynamic_cast<const Dialog*>(&node)) {
        marks.push_back({"the " + classNameOf(node), 1});
        return;
    }
    if (const auto* item = dynamic_cast<const FoodIngredients*>(&node)) {
        marks.push_back({formatText("the stock of item %d", item->food.id), item->count});
    } else if (const auto* bubble = dynamic_cast<const BubbleFood*>(&node)) {
        marks.push_back({"the food in a bubble of a tray", bubble->foodId});
    } else if (const auto* dish = dynamic_cast<const FinishFood*>(&node)) {
        marks.push_back({"a dish", dish->dishId});
    } else if (const auto* counter = dynamic_cast<const Snack*>(&node)) {
        marks.push_back({formatText("the portions of item %d", counter->itemId), counter->count});
    } else if (dynamic_cast<const StationClock*>(&node)) {
        marks.push_back({"a station's clock", node.tag()});
    } else if (const auto* guest = dynamic_cast<const Guest*>(&node)) {
        marks.push_back({"a guest's first item served", guest->need1Done});
        marks.push_back({"a guest's second item served", guest->need2Done});
        marks.push_back({"a guest's bill in cents", std::lround(guest->bill * 100)});
        marks.push_back({"a guest's patience", guest->patience});
    } else if (const auto* heap = dynamic_cast<const Harvest*>(&node)) {
        marks.push_back({"a heap of coins on the table", heap->ready});
    } else if (const auto* board = dynamic_cast<const Blackboard*>(&node)) {
        marks.push_back({"the recipe board", board->shown});
    } else if (const auto* tick = dynamic_cast<const Toggle*>(&node)) {
        marks.push_back({formatText("tick %d", tick->tag()), tick->selectedIndex()});
    }
    for (const Ref<Node>& child : node.children())
        markFloor(*child, marks);
}

/// The floor and the money that it makes: the stage's and the player's.
std::vector<Monkey::FloorMark> marksOf(const GameScene& stage)
{
    std::vector<Monkey::FloorMark> marks{{"the stage's money", gameData().levelMoney},
                                         {"the player's coins", gameData().coins}};
    markFloor(stage, marks);
    return marks;
}

/// Empty when nothing changed.
std::string changeOf(const std::vector<Monkey::FloorMark>& before,
                     const std::vector<Monkey::FloorMark>& after)
{
    const auto [was, is] = std::ranges::mismatch(before, after);
    if (was == before.end() && is == after.end())
        return {};
    if (was != before.end() && is != after.end() && was->what == is->what)
        return formatText("changed %s from %d to %d", was->what, was->value, is->value);
    if (after.size() > before.size())
        return "added " + is->what;
    if (after.size() < before.size())
        return "took away " + was->what;
    return formatText("put %s in place of %s", is->what, was->what);
}

bool restsInBounds(const ScrollView& list, Vec2 offset)
{
    return glm::clamp(offset, list.minOffset(), list.maxOffset()) == offset;
}

} // namespace

Monkey::Monkey(Trial& trial, Game& game, Trouble trouble)
    : trial_(trial), game_(game), trouble_(trouble), isDiligent_(trial.oneIn(5))
{
    game_.watchFrames([this] { sight(); });
    game_.watchComingTouches([this](Vec2 point, bool begins) { feelComing(point, begins); });
    game_.watchTouches([this] { feel(); });
    check();
}

Monkey::~Monkey()
{
    game_.watchFrames({});
    game_.watchComingTouches({});
    game_.watchTouches({});
}

void Monkey::roam(int events)
{
    for (int event = 0; event < events; ++event) {
        act();
        trial_.count("events");
    }
}

void Monkey::send(const std::string& line)
{
    trial_.note(line);
    if (line == "background")
        inBackground_ = true;
    else if (line == "foreground" || line == "restart")
        inBackground_ = false;
    const std::string answer = drive(game_, line);
    if (!game_.isRunning())
        inBackground_ = false;
    // The application may end in the middle of a gesture, and the test player may give up on a mess.
    Trial::require(answer.starts_with(R"({"ok":true)") || !game_.isRunning() || line.starts_with("play"),
                   answer);
    check();
}

void Monkey::act()
{
    if (!game_.isRunning())
        return send("restart");
    if (const Node* start = game_.find<CheckedLayer>() ? game_.picture("public_closing_menu.png") : nullptr;
        start && isDiligent_ && trial_.oneIn(4))
        return tap(start->worldBox().centre());
    if (const Node* close = game_.find<PauseLayer>() ? game_.picture("public_ui_close.png") : nullptr;
        close && isDiligent_ && !trial_.oneIn(4))
        return tap(close->worldBox().centre());
    if (!answersDue_.empty() && trial_.oneIn(3)) {
        const std::string answer = answersDue_.back();
        answersDue_.pop_back();
        return send("host " + answer);
    }
    if (trial_.oneIn(25))
        return disturb();
    if (Dialog* top = game_.find<Dialog>(); top && !top->isClosing()) {
        // The player leaves while a dialog comes in.
        if (unseenIn(*top) && trial_.oneIn(12))
            return tripAway();
        // A video's reward or a prize comes over what is open, such as the calendar or the phone.
        const bool oftenCovered = dynamic_cast<SignInLayer*>(top) || dynamic_cast<PhoneLayer*>(top);
        if (trial_.oneIn(oftenCovered ? 4 : 40))
            return send("host " + toJson({trial_.oneIn(2) ? "videoCallback" : "clickedChaping"}));
        if (const auto dialogs = game_.all<Dialog>(); dialogs.size() >= 2 && trial_.oneIn(3))
            if (Dialog* beneath = dialogs[dialogs.size() - 2]; !top->isDescendantOf(*beneath))
                return touchOverTheOneBeneath(*beneath);
    }
    if (const bool timeIsUp = runningScene()->childByTag(TAG_GAME_LAYER) && GameScene::gTime == 0;
        timeIsUp && !game_.find<Dialog>()) {
        // The stage closes a second after its last guest has gone. Until then the test player serves, and
        // afterwards come taps and presses on the floor, a few frames apart.
        const auto staying = [](const Guest* guest) { return !guest->leaving; };
        const auto onTheTable = [](const Harvest* heap) { return heap->hitSprite; };
        const bool served = std::ranges::none_of(game_.all<Guest>(), staying) &&
                            std::ranges::none_of(game_.all<Harvest>(), onTheTable);
        if (!served && !trial_.oneIn(5))
            return send(trial_.oneIn(2) ? "play 1" : "wait 1");
        if (served && trial_.oneIn(3))
            return keepBusy();
        if (served && !trial_.oneIn(10)) {
            wait(trial_.dice.unit() * 0.15);
            // What bobs, as a lock does that coins can buy, draws the eye.
            std::vector<Node*> choice = buttons(true);
            if (auto bobbing = choice; !trial_.oneIn(3)) {
                std::erase_if(bobbing, [](const Node* button) { return !bobs(button); });
                if (!bobbing.empty())
                    choice = bobbing;
            }
            const Vec2 point = pointOnOneOf(choice);
            return trial_.oneIn(3) ? hold(point) : tap(point);
        }
    }
    // A guest who waits too long may walk out, which loses a stage with a guest goal.
    if (isPlaying() && !game_.find<Dialog>() && trial_.oneIn(isDiligent_ ? 8 : 40))
        return keepBusy();
    // Mostly stops short of the end of the clock, so as to be there when the stage closes.
    const int secondsLeft = runningScene()->childByTag(TAG_GAME_LAYER) ? GameScene::gTime - 2 : 120;
    if (isPlaying() && !game_.find<Dialog>() && secondsLeft > 0 && trial_.oneIn(isDiligent_ ? 3 : 30)) {
        int seconds = isDiligent_ && trial_.oneIn(3) ? 120 : trial_.between(1, 8);
        if ((seconds > secondsLeft || trial_.oneIn(3)) && !trial_.oneIn(10))
            seconds = std::min(seconds, secondsLeft);
        return send(formatText("play %d", seconds));
    }
    if (LevelScene::running() && !game_.find<Dialog>() && !game_.find<LevelAddButton>() && trial_.oneIn(8)) {
        if (const Node* hubMenu = game_.picture("more_toggle.png"))
            tap(hubMenu->worldBox().centre());
        return wait(0.5);
    }

    const int roll = trial_.dice.index(100);
    if (roll < 35) {
        tap(pointOnOneOf(buttons(!trial_.oneIn(5))));
    } else if (roll < 40) {
        hold(pointOnOneOf(buttons(!trial_.oneIn(5))));
    } else if (roll < 65) {
        // Guests, dishes and list cells take taps without being buttons.
        auto sprites = game_.nodes(game_.find<Dialog>());
        std::erase_if(sprites, [](Node* node) { return !dynamic_cast<Sprite*>(node) || !isOnScreen(node); });
        tap(pointOnOneOf(sprites));
    } else if (roll < 80) {
        tap(anywhere());
    } else if (roll < 87) {
        if (ScrollView* list = game_.find<ScrollView>(game_.find<Dialog>()); list && trial_.oneIn(3))
            return flickAndTap(*list);
        const Vec2 from = trial_.oneIn(2) ? anywhere() : pointOnOneOf(buttons(true));
        perform({from, trial_.oneIn(4) ? from : anywhere(), trial_.dice.unit() * 0.6});
    } else {
        wait(trial_.dice.unit() * (trial_.oneIn(10) ? 5 : 1));
    }
}

void Monkey::jumpClock()
{
    send(formatText("skip %.0f", trial_.dice.pick(clockJumps) * (trial_.oneIn(3) ? -1 : 1)));
}

void Monkey::tripAway()
{
    trial_.count(game_.find<Dialog>() ? "trips away from a dialog" : "trips away");
    send("background");
    if (trial_.oneIn(2))
        jumpClock();
    if (trial_.oneIn(3))
        send("host " + hostCommand(trial_));
    wait(awaySeconds + trial_.dice.unit() * (trial_.oneIn(5) ? 10 : 1));
    send("foreground");
    if (!game_.isRunning() || !game_.find<Dialog>() || trial_.oneIn(2))
        return;
    wait(trial_.dice.unit() * sightSeconds);
    tap(pointOnOneOf(buttons(true)));
}

void Monkey::touchOverTheOneBeneath(Dialog& beneath)
{
    auto pictures = game_.nodes(&beneath);
    std::erase_if(pictures, [](const Node* node) { return !isPicture(*node) || !isOnScreen(node); });
    const Vec2 from = pointOnOneOf(pictures);
    const float reach = static_cast<float>(trial_.between(-400, 400));
    const Vec2 to = trial_.oneIn(2) ? from
                                    : glm::clamp(from + Vec2{reach, 0}, Vec2{0, 0},
                                                 Vec2{visibleSize().width - 1, visibleSize().height - 1});
    trial_.count("touches over a dialog beneath");
    perform({from, to, from == to ? 0 : 0.1 + trial_.dice.unit() * 0.3});
}

void Monkey::disturb()
{
    const int roll = trial_.dice.index(100);
    if (roll < 8) {
        send("back");
    } else if (roll < 28) {
        tripAway();
    } else if (roll < 48) {
        jumpClock();
    } else if (roll < 63) {
        send("host " + hostCommand(trial_));
    } else if (roll < 83) {
        send("host " + mutatedHostCommand(trial_));
    } else if (roll < 95) {
        const Vec2 point = anywhere();
        send(formatText("wheel %s %d", wordsFor(point), trial_.between(-30, 30)));
    } else if (roll < 97) {
        send(trial_.mayDraw ? "shot /dev/null" : "wait 0");
    } else {
        // The harness imitates a power cut by copying files, for which it needs a disk.
        if (trouble_ != Trouble::Disk && trial_.oneIn(2))
            send("kill");
        send("restart");
    }
}

void Monkey::tap(Vec2 point)
{
    const bool twice = trial_.oneIn(8);
    // A dialog on its way out swallows the first tap: what its going uncovers is the doing of the press
    // that closed it, which the second tap may be far from.
    const bool swallowed = coverCloses();
    const Vec2 first = asSent(point);
    const double firstSeconds = game_.secondsPlayed();
    touchChangedCover_ = false;
    perform({first, first}, nullptr, !twice);
    if (!twice || !game_.isRunning())
        return;
    // Only what the first tap changed counts, not a dialog that the clock brings or takes away meanwhile.
    const bool firstChangedCover = touchChangedCover_;
    // The second tap of a double tap lands on whatever has slid under the finger since, near the first.
    if (trial_.oneIn(2))
        wait(trial_.dice.unit() * (doubleTapSeconds - 3 * frameSeconds));
    if (trial_.oneIn(2)) {
        const float distance = doubleTapReach * (trial_.oneIn(2) ? 0.1f : 1.0f) * trial_.dice.unit();
        const float angle = 2 * std::numbers::pi_v<float> * trial_.dice.unit();
        point = glm::clamp(point + distance * Vec2{std::cos(angle), std::sin(angle)}, Vec2{0, 0},
                           Vec2{visibleSize().width, visibleSize().height});
    }
    // Whether it is a second tap at all goes by the whole points and the frames that were sent.
    const Vec2 second = asSent(point);
    const bool isSecondTap = game_.secondsPlayed() - firstSeconds < doubleTapSeconds - timeTolerance &&
                             glm::distance(first, second) <= doubleTapReach;
    perform({second, second}, !isSecondTap || swallowed || !firstChangedCover
                                  ? nullptr
                                  : "the second tap of a double tap on what the first opened or uncovered");
}

void Monkey::keepBusy()
{
    trial_.count("busy spells on the floor");
    const Weak<Node> scene = runningScene();
    for (int taps = trial_.between(4, trial_.oneIn(3) ? 40 : 12); taps > 0; --taps) {
        if (!game_.isRunning() || runningScene() != scene.get())
            return;
        // Mostly on what the player meant to tap on the floor: a button or a picture, such as a guest. A
        // dialog that has come meanwhile lies over them, and now and then what looks like one of its buttons
        // is where the finger lands, whether the button takes taps yet or not.
        const int roll = trial_.dice.index(3);
        std::vector<Node*> targets = game_.nodes(roll == 0 ? game_.find<Dialog>() : nullptr);
        std::erase_if(targets, [&](const Node* node) {
            const bool looksLikeAButton = dynamic_cast<const MenuItem*>(node) && node->displayedOpacity() > 0;
            return !isOnScreen(node) || (roll == 2 ? !dynamic_cast<const Sprite*>(node) : !looksLikeAButton);
        });
        const Vec2 point = pointOnOneOf(targets);
        if (!perform({point, point}))
            wait(0.35 + trial_.dice.unit() * 0.3);
    }
}

void Monkey::hold(Vec2 point)
{
    perform({point, point, trial_.dice.unit() * (trial_.oneIn(4) ? holdSeconds : holdSeconds / 4)});
}

bool Monkey::perform(const Gesture& sentOrNot, const char* onWhat, bool watched)
{
    const Gesture gesture{asSent(sentOrNot.from), asSent(sentOrNot.to), sentOrNot.seconds};
    Dialog* dialog = game_.find<Dialog>();
    const bool slidesOut = dialog && dialog->isClosing();
    // Of the dialogs on their way out, only the calendar has a button that buys: its buy-back.
    const MenuItem* buyBack = buyBackOf(game_, dialog);
    const bool buysBack = buyBack && buyBack->containsWorldPoint(gesture.from);
    const bool held = gesture.from == gesture.to && gesture.seconds > 0;
    const bool closed = floorIsClosed();
    const std::string pressedOn = dialog ? " (on " + classNameOf(*dialog) + ")" : "";
    const char* unseen = dialog && !slidesOut ? unseenIn(*dialog) : nullptr;
    if (!onWhat)
        onWhat = unseen;
    if (!onWhat && !dialog && closed)
        onWhat = "a press on the floor of a stage that has closed";
    Account before = account();
    before.onADialogUnseen = unseen != nullptr;
    if (held) {
        send("press " + wordsFor(gesture.from));
        wait(gesture.seconds);
        if (!game_.isRunning())
            return false;
        // The finger is still down on what it pressed, but the player now looks at something else.
        const Weak<Dialog> newcomer = game_.find<Dialog>();
        const bool arrives = newcomer && newcomer.get() != dialog;
        if (!onWhat && (arrives || (!closed && floorIsClosed()))) {
            onWhat = arrives ? "the release of a press held while a dialog came in"
                             : "the release of a press held while the stage closed";
            before = account();
        }
        send("release " + wordsFor(gesture.to));
    } else if (gesture.from == gesture.to) {
        send("tap " + wordsFor(gesture.from));
    } else {
        send(formatText("drag %s %s %.2f", wordsFor(gesture.from), wordsFor(gesture.to), gesture.seconds));
    }

    if (slidesOut) {
        Trial::require(!game_.isRunning() || buysBack ||
                           (gameData().coins >= before.coins && gameData().cash >= before.cash &&
                            payRequests_ == before.payRequests),
                       "a press on a dialog that slides out bought something");
    } else if (onWhat) {
        watched = watched && game_.isRunning();
        if (watched)
            wait(watchSeconds);
        const std::string harm = harmSince(before);
        Trial::require(harm.empty(), std::string(onWhat) + " " + harm + pressedOn);
        trial_.count(std::string("must do no harm: ") + onWhat);
        return watched;
    } else if (game_.isRunning()) {
        noteChosenStart();
    }
    return false;
}

void Monkey::flickAndTap(ScrollView& view)
{
    const Weak<ScrollView> list = &view;
    const Rect window = view.worldBox();
    const Vec2 from = window.origin + window.size.at(trial_.dice.unit(), trial_.dice.unit());
    const float reach = static_cast<float>(trial_.between(120, 400) * (trial_.oneIn(2) ? 1 : -1));
    const Vec2 to{from.x, std::clamp(from.y + reach, window.minY(), window.maxY())};
    perform({from, to, 0.05 + trial_.dice.unit() * 0.1});
    if (!list || !game_.isRunning())
        return;
    // It glides when its content moves on by itself after the finger has left; past an end it only swings
    // back.
    const Vec2 released = list->contentOffset();
    wait(frameSeconds);
    const bool glides = list && restsInBounds(*list, released) &&
                        restsInBounds(*list, list->contentOffset()) &&
                        glm::length(list->contentOffset() - released) >= 2;
    std::vector<Node*> rows;
    if (list) {
        rows = game_.nodes(list);
        std::erase_if(rows, [&](const Node* node) {
            return !isButton(node) || !isOnScreen(node) ||
                   !list->containsWorldPoint(node->worldBox().centre());
        });
    }
    const Vec2 point = asSent(rows.empty() || trial_.oneIn(3) ? to : pointOnOneOf(rows));
    // A button that lies over the list, as the map's own buttons do, is still and takes the tap.
    const MenuItem* over = game_.buttonAt(point);
    const bool onTheList = list && (!over || over->isDescendantOf(*list));
    if (glides)
        trial_.count("flicks that glide");
    perform({point, point}, glides && onTheList ? "a tap on a list or the map that glides" : nullptr);
}

void Monkey::wait(double seconds)
{
    send(formatText("wait %.2f", seconds));
}

std::vector<Node*> Monkey::buttons(bool reachableOnly) const
{
    auto found = game_.nodes(reachableOnly ? game_.find<Dialog>() : nullptr);
    std::erase_if(found, [](const Node* node) { return !isButton(node) || !isOnScreen(node); });
    return found;
}

Vec2 Monkey::pointOnOneOf(const std::vector<Node*>& nodes)
{
    if (nodes.empty())
        return anywhere();
    const auto timesTapped = [&](Node* node) -> int& {
        const Sprite* face = game_.find<Sprite>(node);
        return timesTapped_[face ? face->frameName() : ""];
    };
    Node* chosen = trial_.dice.pick(nodes);
    for (int rivals = trial_.between(0, 6); rivals > 0; --rivals)
        if (Node* other = trial_.dice.pick(nodes); timesTapped(other) < timesTapped(chosen))
            chosen = other;
    ++timesTapped(chosen);
    return chosen->worldBox().centre();
}

Monkey::Account Monkey::account() const
{
    const GameData& data = gameData();
    const bool running = game_.isRunning();
    return {data.coins,
            data.cash,
            data.power,
            data.starsSpent,
            payRequests_,
            videoRequests_,
            urlRequests_,
            runningScene(),
            running && runningScene()->childByTag(TAG_GAME_LAYER),
            running && stageIsUnderway()};
}

bool Monkey::stageIsUnderway() const
{
    return chosenStart_ && chosenStart_->isRunning();
}

void Monkey::noteChosenStart()
{
    for (Dialog* dialog : game_.all<Dialog>())
        if (powerFliesToAStage(game_, dialog))
            chosenStart_ = dialog;
}

GameScene* Monkey::stage() const
{
    return game_.isRunning() ? runningScene()->childByTag<GameScene>(TAG_GAME_LAYER) : nullptr;
}

bool Monkey::floorIsClosed() const
{
    const GameScene* running = stage();
    return running && running->isClosed();
}

bool Monkey::Cover::operator==(const Cover& other) const
{
    return exists == other.exists && dialog.get() == other.dialog.get() && layer.get() == other.layer.get();
}

void Monkey::sight()
{
    coverSeen_ = cover();
    coverClosedSeen_ = coverCloses();
    std::erase_if(sightings_, [](const Sighting& sighting) { return !sighting.node; });
    // Nothing is drawn in the background, and what was seen before stays seen.
    if (inBackground_)
        return;
    const long long look = ++looks_;
    // A dialog under another one is in sight too, and is not new once that one has gone.
    for (Dialog* dialog : game_.all<Dialog>())
        for (Node* node : dialogAndLayer(*dialog)) {
            auto seen =
                std::ranges::find_if(sightings_, [&](const Sighting& each) { return each.node == node; });
            if (seen == sightings_.end())
                seen = sightings_.insert(seen, {node, 0, look});
            seen->look = look;
            if (showsInSight(*node))
                ++seen->frames;
        }
    // What is hidden, or has left the running scene, is seen anew once it shows again.
    std::erase_if(sightings_, [&](const Sighting& sighting) { return sighting.look != look; });
}

void Monkey::feelComing(Vec2 point, bool begins)
{
    feelTheFloorComing(begins);
    Dialog* top = game_.find<Dialog>();
    if (begins) {
        pressedOn_ = top && !top->isClosing() && !takenAbove(game_, *top, point) ? top : nullptr;
        pressedOnName_ = pressedOn_ ? classNameOf(*top) : "";
    }
    beneath_.clear();
    buttonsHeld_.clear();
    dialogsBefore_.clear();
    if (!pressedOn_ || pressedOn_.get() != top || top->isClosing())
        return;
    for (MenuItem* button : game_.all<MenuItem>(top))
        if (button->isPressed())
            buttonsHeld_.emplace_back(button);
    std::vector<Dialog*> dialogs;
    collectDialogs(*runningScene(), dialogs);
    for (Dialog* other : dialogs) {
        dialogsBefore_.push_back(other);
        if (other != top && !other->isDescendantOf(*top) && !top->isDescendantOf(*other))
            beneath_.push_back({other, classNameOf(*other), traitsOf(*other), other->isClosing()});
    }
    if (begins && !beneath_.empty())
        trial_.count("presses on a dialog over another");
}

void Monkey::feel()
{
    feelTheFloor();
    const Cover now = cover();
    const bool closes = coverCloses();
    if (!(now == coverSeen_) || (closes && !coverClosedSeen_))
        touchChangedCover_ = true;
    coverSeen_ = now;
    coverClosedSeen_ = closes;

    // The touch has been handed in, and no frame has run since the look before it: all that changed beneath
    // is the touch's doing. A button on top that the finger has left may have fired, and what it does to the
    // dialog beneath is its own business, as the notice's way to the shop closes the dialog under it.
    const bool buttonLeft =
        std::ranges::any_of(std::exchange(buttonsHeld_, {}),
                            [](const Weak<MenuItem>& button) { return !button || !button->isPressed(); });
    const auto before = std::exchange(dialogsBefore_, {});
    if (before.empty() || buttonLeft || !touchBeneath_.empty() || !game_.isRunning()) {
        beneath_.clear();
        return;
    }
    // A dialog that comes in under the one on top, where the player cannot see it, comes by a touch meant for
    // what lies beneath.
    std::vector<Dialog*> dialogs;
    collectDialogs(*runningScene(), dialogs);
    const Dialog* top = game_.find<Dialog>();
    for (const Dialog* dialog : dialogs)
        if (dialog != top && dialog->isVisible() && std::ranges::find(before, dialog) == before.end() &&
            (!pressedOn_ || !dialog->isDescendantOf(*pressedOn_)))
            touchBeneath_ =
                formatText("a touch on %s opened %s beneath it", pressedOnName_, classNameOf(*dialog));
    for (const Beneath& beneath : std::exchange(beneath_, {})) {
        if (!touchBeneath_.empty())
            break;
        const Dialog* dialog = beneath.dialog.get();
        if (!dialog || !dialog->isRunning() || (dialog->isClosing() && !beneath.closing)) {
            touchBeneath_ = formatText("a touch on %s closed %s beneath it", pressedOnName_, beneath.name);
        } else if (const auto traits = traitsOf(*dialog); traits != beneath.traits) {
            touchBeneath_ = formatText("a touch on %s changed %s beneath it: %s", pressedOnName_,
                                       beneath.name, whatChanged(beneath.traits, traits));
        }
    }
}

void Monkey::feelTheFloorComing(bool begins)
{
    GameScene* running = stage();
    if (begins)
        floorPressed_ = game_.find<Dialog>() ? nullptr : running;
    floorBefore_.reset();
    if (!running || running != floorPressed_.get() || !running->isClosed())
        return;
    floorBefore_ = marksOf(*running);
    if (begins)
        trial_.count("presses on the floor of a stage that has closed");
}

void Monkey::feelTheFloor()
{
    const auto before = std::exchange(floorBefore_, std::nullopt);
    const GameScene* pressed = floorPressed_.get();
    if (!before || !game_.isRunning() || !pressed || !pressed->isRunning() || !touchOnTheClosedFloor_.empty())
        return;
    if (const std::string change = changeOf(*before, marksOf(*pressed)); !change.empty())
        touchOnTheClosedFloor_ = "a touch on the floor of a stage that has closed " + change;
}

bool Monkey::coverCloses() const
{
    const Dialog* dialog = game_.isRunning() ? game_.find<Dialog>() : nullptr;
    return dialog && dialog->isClosing();
}

double Monkey::secondsInSight(const Cover& cover) const
{
    int frames = std::numeric_limits<int>::max();
    for (const Node* node :
         {static_cast<const Node*>(cover.dialog.get()), static_cast<const Node*>(cover.layer.get())}) {
        if (!node)
            continue;
        const auto seen =
            std::ranges::find_if(sightings_, [&](const Sighting& each) { return each.node == node; });
        if (seen == sightings_.end())
            return 0;
        frames = std::min(frames, seen->frames);
    }
    return frames * frameSeconds;
}

const char* Monkey::unseenIn(Dialog& dialog) const
{
    if (slidesIn(dialog))
        return "a press on a dialog that slides in";
    if (std::ranges::any_of(game_.nodes(&dialog), [](const Node* node) {
            return isButton(node) && isOnScreen(node) && popsIn(node);
        }))
        return "a press on a dialog whose buttons pop in";
    if (starsAreComing(game_, dialog))
        return "a press on the win dialog before its last star";
    if (secondsInSight(cover()) < sightSeconds - timeTolerance)
        return "a press on a dialog in its first half second";
    return nullptr;
}

Monkey::Cover Monkey::cover() const
{
    Dialog* dialog = game_.isRunning() ? game_.find<Dialog>() : nullptr;
    return {dialog, dialog ? shownLayerOf(*dialog) : nullptr, dialog != nullptr};
}

std::string Monkey::harmSince(const Account& before) const
{
    if (!game_.isRunning())
        return "ended the game";
    const GameData& data = gameData();
    if (data.coins < before.coins)
        return formatText("spent %u coins", before.coins - data.coins);
    if (data.cash < before.cash)
        return formatText("spent %u cash", before.cash - data.cash);
    if (data.power < before.power && !before.stageUnderway)
        return formatText("spent %d power", before.power - data.power);
    if (data.starsSpent > before.starsSpent)
        return formatText("spent %d stars", data.starsSpent - before.starsSpent);
    if (payRequests_ > before.payRequests)
        return "asked the host for pay";
    if (videoRequests_ > before.videoRequests)
        return "asked the host for showVideo";
    if (urlRequests_ > before.urlRequests)
        return "asked the host for openUrl";
    if (runningScene() != before.scene.get() && runningScene()->childByTag(TAG_GAME_LAYER) &&
        !before.stageUnderway)
        return "started a stage";
    // A stage never leaves by itself.
    if (before.onADialogUnseen && before.onAStage && runningScene() != before.scene.get() &&
        !before.stageUnderway)
        return "left the stage";
    return {};
}

Vec2 Monkey::anywhere()
{
    const float x = trial_.dice.unit();
    return visibleSize().at(x, trial_.dice.unit());
}

void Monkey::findTheMap()
{
    // A stage or bonus game must have a way out through its end as well as through the pause dialog.
    const bool playsOn = trial_.oneIn(3);
    for (int step = 0; step < stepsToTheMap; ++step) {
        // The settings have an exit button.
        if (!game_.isRunning())
            send("restart");
        if (mapAnswers())
            return;
        const Node* close = game_.picture("public_ui_close.png", game_.find<Dialog>());
        const Node* pause = game_.picture("gs_pause_btn");
        if (const auto point = lessonTapPoint(game_); point && !trial_.oneIn(4))
            tap(*point);
        else if (game_.find<Dialog>())
            tap(close && trial_.oneIn(2) ? close->worldBox().centre() : pointOnOneOf(buttons(true)));
        else if (isPlaying() && playsOn)
            send("play 5");
        else
            tap(pause && trial_.oneIn(2) ? pause->worldBox().centre() : anywhere());
        wait(0.7);
    }
    throw std::runtime_error("a dead end: the map cannot be reached");
}

bool Monkey::mapAnswers()
{
    if (!LevelScene::running() || game_.find<Dialog>() || director().isPaused())
        return false;
    if (game_.find<NewGuideLayer>())
        return lessonTapPoint(game_).has_value();
    send("tap " + wordsFor(game_.picture("level_setting_btn.png")->worldBox().centre()));
    return game_.find<SettingLayer>() != nullptr;
}

void Monkey::check()
{
    Trial::require(touchBeneath_.empty(), touchBeneath_);
    Trial::require(touchOnTheClosedFloor_.empty(), touchOnTheClosedFloor_);
    const Game::Events events = game_.takeEvents();
    for (const std::string& name : events.missing)
        Trial::require(trouble_ == Trouble::Package, "a missing resource: " + name);
    for (const std::string& box : events.boxes) {
        Trial::require(trouble_ != Trouble::None, "a message box: " + box);
        boxes_.push_back(box);
    }
    for (const std::string& request : events.host) {
        if (request.starts_with("openUrl"))
            ++urlRequests_;
        const auto command = parseCommand(request);
        if (command && command->name == "pay") {
            ++payRequests_;
            if (trial_.oneIn(3))
                answersDue_.push_back(toJson({"pay_b", command->sku}));
        } else if (command && command->name == "showVideo") {
            ++videoRequests_;
            answersDue_.push_back(toJson({"videoCallback"}));
        }
    }
    if (!game_.isRunning() || !gameData().configLoaded)
        return;

    const GameData& data = gameData();
    // Coins and cash are unsigned: below zero they wrap.
    Trial::require(static_cast<int>(data.coins) >= 0 && static_cast<int>(data.cash) >= 0 && data.power >= 0 &&
                       data.starsSpent >= 0 && data.levelMoney >= 0,
                   "a negative balance");
    Trial::require(std::exchange(stageProgress_, data.stageProgress) <= data.stageProgress ||
                       trouble_ == Trouble::Disk,
                   "a won stage was forgotten");

    if (const bool closed = floorIsClosed(); std::exchange(closed_, closed) != closed && closed)
        trial_.count("stages that closed");

    Node* screen = game_.find<Dialog>();
    if (!screen && !runningScene()->children().empty())
        screen = runningScene()->children().front();
    if (screen && screen != screen_)
        trial_.count("on top: " + classNameOf(*screen));
    screen_ = screen;
}

Game::Options anyGame(Trial& trial)
{
    constexpr Size sizes[] = {{640, 1136}, {640, 1136}, {640, 960}, {768, 1024}, {540, 1170}};
    constexpr int purses[] = {0, 9, 400, 5000, 900'000};
    constexpr int languages[] = {LANGUAGE_ENGLISH, LANGUAGE_SPANISH, LANGUAGE_CHINESE, LANGUAGE_JAPANESE};
    Game::Options options{.size = trial.dice.pick(sizes), .dataFolder = trial.folder / "data"};
    options.clock += trial.between(0, 120 * 86400);
    if (trial.oneIn(6)) {
        trial.count("from a fresh save");
        return options;
    }

    const bool finished = trial.oneIn(6);
    trial.count(finished ? "from a finished save" : "from a mid-game save");
    const int level = finished ? levelCount + 1 : trial.between(1, trial.oneIn(2) ? 20 : levelCount);
    const int stage = finished ? 1 : trial.between(1, stagesPerLevel);
    const Saved changes{{StoreKey::coins, trial.dice.pick(purses)},
                        {StoreKey::cash, trial.dice.pick(purses) / 3},
                        {StoreKey::power, trial.oneIn(4) ? trial.between(0, 4) : 60},
                        {StoreKey::language, trial.dice.pick(languages)},
                        {StoreKey::winsSinceBonusGame, trial.between(0, 5)},
                        {StoreKey::signInWinsToday, trial.between(0, 9)},
                        {StoreKey::signInDays, trial.between(0, 6)},
                        {StoreKey::restockLessonDone, !trial.oneIn(4)},
                        {StoreKey::burntLessonDone, !trial.oneIn(4)}};
    options.saved = savedAt(level, stage, changes, trial.between(2, maxStars));
    if (!trial.oneIn(3))
        options.saved.merge(equippedAt(std::min(level, levelCount)));
    // Some notices and milestone rewards are still to come.
    if (trial.oneIn(3))
        std::erase_if(options.saved, [&](const auto& entry) {
            return (entry.first.starts_with("ALL_") || entry.first.starts_with("AMM_")) && trial.oneIn(20);
        });
    return options;
}

} // namespace zelvit::test
