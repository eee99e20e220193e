/*
 * Reads the restaurant off the level's nodes into a KitchenView. KitchenView::of hands each node
 * to Glance::take, which sorts it by its exact class: some go into the view at once, while ticks,
 * labels, counters, bubbles and dishes are set aside. Glance::finish then pairs those by tag and
 * position, so it must run after the last node has been taken. Money and time come from the game's
 * state instead of the nodes.
 */
#include "support/player/KitchenView.h"

#include "level/guests/Guest.h"
#include "level/guests/Harvest.h"
#include "level/kitchen/BubbleFood.h"
#include "level/kitchen/FinishFood.h"
#include "level/kitchen/FoodIngredients.h"
#include "level/kitchen/Snack.h"
#include "level/scene/GameScene.h"

#include <algorithm>
#include <typeinfo>

namespace zelvit::test {
namespace {

/// Cheaper than `dynamic_cast`, which would be most of what a look costs.
template <class T>
const T* exactly(const Node* node)
{
    // Matches the class itself and not those derived from it, so a special kind of sprite is not
    // taken for a plain one. The node must not be null.
    return &typeid(*node) == &typeid(T) ? static_cast<const T*>(node) : nullptr;
}

Vec2 centreOf(const Node* node)
{
    return node->worldBox().centre();
}

std::string_view pictureOf(const Node* node)
{
    // A button carries no frame name of its own here; its normal image does.
    if (const auto* item = exactly<SpriteItem>(node))
        node = item->normalImage();
    const auto* sprite = dynamic_cast<const Sprite*>(node);
    return sprite ? std::string_view(sprite->frameName()) : std::string_view();
}

/// What the first label on the node says, as a number; "2K$" is 2000.
int numberOn(const Node* node)
{
    for (const Node* child : node->children())
        if (const auto* label = exactly<Label>(child))
            return std::atoi(label->text().c_str()) * (label->text().ends_with("K$") ? 1000 : 1);
    return 0;
}

int dishOrDrinkIn(const Node* node)
{
    // A picture name can match one of the two prefixes at most and the other gives 0, so the
    // larger number is the id. With neither it is 0.
    return std::max(pictureNumber(node, "finish_"), pictureNumber(node, "finish2_"));
}

/// One look over the level's nodes.
class Glance {
public:
    explicit Glance(KitchenView& view) : view_(view) {}

    void take(const Node* node)
    {
        if (const auto* sprite = exactly<Sprite>(node))
            picture(sprite);
        else if (const auto* button = exactly<SpriteItem>(node))
            this->button(button);
        else if (const auto* tick = exactly<Toggle>(node))
            ticks_.push_back(tick);
        else if (const auto* label = exactly<Label>(node))
            labels_.push_back(label);
        else if (const auto* item = exactly<FoodIngredients>(node))
            shelfItem(item);
        else if (const auto* counter = exactly<Snack>(node))
            counters_.push_back(counter);
        else if (const auto* bubble = exactly<BubbleFood>(node))
            bubbles_.push_back(bubble);
        else if (const auto* dish = exactly<FinishFood>(node))
            dishes_.push_back(dish);
        else if (const auto* guest = exactly<Guest>(node))
            order(guest);
        else if (const auto* heap = exactly<Harvest>(node); heap && heap->ready)
            view_.heaps.push_back(centreOf(heap->hitSprite));
    }

    /// Pairs the ticks with what they lie on.
    void finish()
    {
        // The tag tells what a tick belongs to. Taking away the tag for tool 0 leaves the tool, so
        // a tag 3 above dishTickTag(0) is a dish on tool 3. Whatever matches no machine or the
        // holding slot is taken as the id of a supply.
        for (const Toggle* toggle : ticks_) {
            const KitchenView::Tick tick{centreOf(toggle), isOn(toggle)};
            const int tag = toggle->tag();
            if (tag == GameScene::holdingTickTag)
                dish(0, tick);
            else if (const int tool = tag - GameScene::dishTickTag(0); isCookTool(tool))
                dish(tool, tick);
            else if (isCookTool(tag - GameScene::toolTickTag(0)))
                station(tag - GameScene::toolTickTag(0), tick);
            else
                counter(tag, tick);
        }
        // The label is found by lying within the guest box. Without such a box guestsLeft stays
        // empty.
        for (const Label* label : labels_)
            if (guestCounter_ && guestCounter_->worldBox().contains(centreOf(label)))
                view_.guestsLeft = std::atoi(label->text().c_str());
    }

private:
    void picture(const Sprite* sprite)
    {
        // Pictures are recognised by frame name. Stars are counted one by one, and the holding
        // slot counts only when its picture is fully opaque.
        const std::string_view name = sprite->frameName();
        if (name == "lajitongAnniu.png")
            view_.bin = centreOf(sprite);
        else if (name == "gs_star_t.png")
            ++view_.stars;
        else if (name == "gs_people_box.png")
            guestCounter_ = sprite;
        else if (name.starts_with("gs_logo_330") && sprite->opacity() == 255)
            view_.holdingSlot = centreOf(sprite);
    }

    void button(const SpriteItem* item)
    {
        const std::string_view name = pictureOf(item);
        if (item->tag() == GameScene::phoneButtonTag) {
            view_.phone = centreOf(item);
            // The phone's picture number lies above GROUP_PHONE by its number of lines. This adds
            // instead of assigning because shelfItem takes one off for each item being restocked,
            // and may do so first: a phone at GROUP_PHONE + 2 with one item on its way leaves 1
            // either way round.
            view_.freePhoneLines += pictureNumber(item, "gs_logo_") - GROUP_PHONE;
        } else if (isCookTool(item->tag())) {
            cookButtons_[item->tag()] = centreOf(item);
        } else if (name.ends_with("_lock_box.png")) {
            // The price stands on a label two levels above the button.
            view_.offers.push_back({item->tag(), numberOn(item->parent()->parent()), centreOf(item)});
        }
    }

    void shelfItem(const FoodIngredients* item)
    {
        // A progress bar on the item means that it is being restocked, which keeps one phone line
        // busy.
        const bool hasBar = std::ranges::any_of(item->children(), exactly<ProgressTimer>);
        view_.freePhoneLines -= hasBar;
        view_.supplies.push_back({std::max(pictureNumber(item, "food_"), dishOrDrinkIn(item)),
                                  numberOn(item),
                                  hasBar,
                                  {centreOf(item)}});
    }

    void order(const Guest* guest)
    {
        // A guest without an order box has nothing to read yet or any more.
        if (!guest->orderBox)
            return;
        KitchenView::Order order{guest->tag(), centreOf(guest->hitArea)};
        std::vector<const Node*> items, marks;
        for (const Node* part : guest->orderBox->children()) {
            if (dishOrDrinkIn(part) != 0)
                items.push_back(part);
            else if (pictureOf(part) == "gs_tick.png")
                marks.push_back(part);
            else if (pictureOf(part) == "heart_t.png" && part->opacity() > 0)
                ++order.hearts;
        }
        // Items and tick marks are separate children of the box, so both are sorted from left to
        // right and the i-th mark belongs to the i-th item. With three items and only the middle
        // mark showing, the first and third are still wanted. `at` throws if an item has no mark.
        std::ranges::sort(items, {}, &Node::x);
        std::ranges::sort(marks, {}, &Node::x);
        for (std::size_t i = 0; i < items.size(); ++i)
            if (marks.at(i)->opacity() == 0)
                order.wants.push_back(dishOrDrinkIn(items[i]));
        // A guest whose items are all ticked off makes no order.
        if (!order.wants.empty())
            view_.orders.push_back(order);
    }

    void dish(int tool, KitchenView::Tick tick)
    {
        // The entry is made before its picture is looked for, so a tick with no visible dish under
        // it stays in the view with id 0.
        view_.dishes.push_back({0, tool, tick});
        for (const FinishFood* dish : dishes_)
            if (dish->opacity() > 0 && dish->worldBox().contains(tick.point))
                view_.dishes.back().id = dishOrDrinkIn(dish);
    }

    void station(int tool, KitchenView::Tick tick)
    {
        KitchenView::Station station{tool, tick};
        const float middle = visibleSize().width / 2;
        for (const BubbleFood* bubble : bubbles_) {
            // A bubble belongs to the machine whose tick is on the same half of the screen.
            if ((bubble->x() < middle) != (tick.point.x < middle))
                continue;
            // Each menu in the bubble is one portion, so an ingredient added twice is listed
            // twice. The portions of a bubble share its centre as their point.
            for (const Node* child : bubble->children())
                if (const auto* food = exactly<Menu>(child))
                    station.tray.push_back({pictureNumber(food->item(), "food_"), centreOf(bubble)});
        }
        // Without a button on the screen cookButton stays empty.
        if (cookButtons_.contains(tool))
            station.cookButton = cookButtons_[tool];
        view_.stations.push_back(station);
    }

    /// An empty counter of fries or snacks shows only its tick.
    void counter(int id, KitchenView::Tick tick)
    {
        // A drink already has its entry from shelfItem and lacks just the tick. Other ids get a
        // new entry with count 0, which stands unless a counter with that picture number is found.
        if (const auto drink = std::ranges::find(view_.supplies, id, &KitchenView::Supply::id);
            drink != view_.supplies.end()) {
            drink->tick = tick;
            return;
        }
        view_.supplies.push_back({id, 0, false, tick});
        for (const Snack* counter : counters_)
            if (std::max(dishOrDrinkIn(counter), pictureNumber(counter, "gs_logo_")) == id)
                view_.supplies.back().count = numberOn(counter);
    }

    KitchenView& view_;
    // These point at nodes of the scene and are used within one look, during which no frame is
    // run.
    std::vector<const Toggle*> ticks_;
    std::vector<const Label*> labels_;
    std::vector<const Snack*> counters_;
    std::vector<const BubbleFood*> bubbles_;
    std::vector<const FinishFood*> dishes_;
    std::map<int, Vec2> cookButtons_;
    const Sprite* guestCounter_ = nullptr;
};

} // namespace

int pictureNumber(const Node* node, std::string_view prefix)
{
    const std::string_view name = pictureOf(node);
    // atoi reads past the end of a view, so the name has to run on to its terminator, as
    // pictureOf's does. With the prefix "food_", "food_12.png" gives 12; a name with another
    // prefix, or a node without a picture, gives 0.
    return name.starts_with(prefix) ? std::atoi(name.data() + prefix.size()) : 0;
}

KitchenView KitchenView::of(const Game& game, Node* level)
{
    KitchenView view;
    Glance glance(view);
    for (const Node* node : game.nodes(level))
        glance.take(node);
    glance.finish();
    // The two figures of the strip at the top.
    view.money = gameData().levelMoney;
    view.secondsLeft = GameScene::gTime;
    return view;
}

const KitchenView::Supply* KitchenView::supply(int id) const
{
    // The pointer leads into this view's own vector, so it must not outlive the view.
    const auto found = std::ranges::find(supplies, id, &Supply::id);
    return found == supplies.end() ? nullptr : &*found;
}

const KitchenView::Station* KitchenView::station(int tool) const
{
    const auto found = std::ranges::find(stations, tool, &Station::tool);
    return found == stations.end() ? nullptr : &*found;
}

int KitchenView::available(int id) const
{
    const Supply* found = supply(id);
    // An unknown id and a supply being restocked both give 0, so callers need no null check.
    return found ? found->available() : 0;
}

} // namespace zelvit::test
