/*
 * Turns touches into presses and taps on items. The menu's listener finds the item under the
 * finger with itemAt and passes it to press, which keeps at most one item pressed; lifting the
 * finger releases that item and then activates it. Items answer each change of their enabled or
 * pressed state through updateLook, where a SpriteItem picks the node to show and a Toggle hands
 * the state on to its selected item.
 */
#include "engine/widgets/Menu.h"

#include "engine/widgets/ScrollView.h"

#include <ranges>

namespace engine {
namespace {

bool isInScrollView(const Node* node)
{
    // The node itself counts too, and the null parent at the top of the tree ends the search.
    return node && (dynamic_cast<const ScrollView*>(node) || isInScrollView(node->parent()));
}

} // namespace

MenuItem::MenuItem(MenuCallback callback) : callback_(std::move(callback))
{
    setAnchor(Anchor::middle);
}

void MenuItem::setEnabled(bool enabled)
{
    enabled_ = enabled;
    updateLook();
}

void MenuItem::setPressed(bool pressed)
{
    pressed_ = pressed;
    updateLook();
}

void MenuItem::activate()
{
    // A copy, since the callback may replace itself.
    if (const MenuCallback callback = callback_; callback && enabled_)
        callback(this);
}

SpriteItem::SpriteItem(Node* normal, Node* pressed, Node* disabled, MenuCallback callback)
    : MenuItem(std::move(callback))
{
    setNormalImage(normal);
    setPressedImage(pressed);
    setDisabledImage(disabled);
}

void SpriteItem::setNormalImage(Node* image)
{
    replaceImage(normal_, image);
    if (image)
        setSize(image->size());
}

void SpriteItem::setPressedImage(Node* image)
{
    replaceImage(pressed_, image);
}

void SpriteItem::setDisabledImage(Node* image)
{
    replaceImage(disabled_, image);
}

// The old image leaves the tree before the slot is overwritten, since the slot is the item's way
// to find it. A null image just empties the slot.
void SpriteItem::replaceImage(Weak<Node>& slot, Node* image)
{
    if (slot)
        slot->removeFromParent();
    slot = image;
    if (image) {
        // Held by its middle, so that a look which is scaled stays centred on the item.
        image->setAnchor(Anchor::middle);
        image->setPosition(image->size().centre());
        addChild(image);
    }
    updateLook();
}

void SpriteItem::updateLook()
{
    // Disabled wins over pressed, and a look that was not given falls back to the normal one.
    const Node* special = !isEnabled() ? disabled_.get() : isPressed() ? pressed_.get() : nullptr;
    const Node* shown = special ? special : normal_.get();
    for (Node* image : {normal_.get(), pressed_.get(), disabled_.get()})
        if (image)
            image->setVisible(image == shown);
}

Toggle::Toggle(const std::vector<MenuItem*>& states, MenuCallback callback)
    : MenuItem(std::move(callback)), states_(states.begin(), states.end())
{
    // Needs at least one state, since selectedItem indexes states_ unchecked.
    setSelectedIndex(0);
}

void Toggle::setSelectedIndex(int index)
{
    // An index out of range is ignored. The parent check lets the constructor's call through,
    // where index_ is already 0 but no state has been added yet.
    if (index < 0 || index >= std::ssize(states_) || (index == index_ && selectedItem()->parent()))
        return;
    // Must come before index_ changes, because selectedItem follows it and would name the new
    // state.
    selectedItem()->detach();
    index_ = index;
    setSize(selectedItem()->size());
    selectedItem()->setPosition(size().centre());
    // Behind whatever has been added to the toggle itself.
    addChild(selectedItem(), -1);
    updateLook();
}

void Toggle::activate()
{
    // Wraps round at the end: with three states, index 2 goes on to 0.
    if (isEnabled())
        setSelectedIndex((index_ + 1) % static_cast<int>(states_.size()));
    MenuItem::activate();
}

void Toggle::updateLook()
{
    // The states are children of the toggle and not of the menu, so they learn of touches only
    // from here.
    selectedItem()->setEnabled(isEnabled());
    selectedItem()->setPressed(isPressed());
}

Menu::Menu(MenuItem* item)
{
    addChild(item);
    addTouchListener({
        .began =
            [this](const Touch& touch) {
                press(itemAt(touch.location));
                return pressed_.get() != nullptr;
            },
        .moved = [this](const Touch& touch) { press(itemAt(touch.location)); },
        .ended =
            [this](const Touch&) {
                // The item may have moved from under the finger since, as a dialog's buttons do while it
                // slides.
                MenuItem* lifted = pressed_;
                // Clears pressed_, which is why the item was noted first, and restores its look
                // before the callback runs.
                press(nullptr);
                if (lifted && enabled_)
                    lifted->activate();
            },
        .cancelled = [this](const Touch&) { press(nullptr); },
        .wheel = [this](Vec2 point, float) { return itemAt(point) && !isInScrollView(this); },
        .takerAt = [this](Vec2 point) -> Node* { return itemAt(point); },
    });
}

MenuItem* Menu::item() const
{
    for (const auto& child : children())
        if (auto* item = dynamic_cast<MenuItem*>(child.get()))
            return item;
    return nullptr;
}

void Menu::onExit()
{
    // A finger may still be down when the menu leaves, and the item would otherwise stay pressed.
    press(nullptr);
}

MenuItem* Menu::itemAt(Vec2 worldPoint) const
{
    if (!enabled_)
        return nullptr;
    // Later children are asked first, so where two items overlap the later one gets the touch.
    for (const auto& child : children() | std::views::reverse) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint))
            return item;
    }
    return nullptr;
}

void Menu::press(MenuItem* item)
{
    // Moves within one item end here and do not update its look again.
    if (item == pressed_.get())
        return;
    if (pressed_)
        pressed_->setPressed(false);
    pressed_ = item;
    if (item)
        item->setPressed(true);
}

} // namespace engine
