// Buttons. A menu takes a touch that lands on one of its enabled items and fires the item that the finger is
// lifted from.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class MenuItem;
using MenuCallback = std::function<void(MenuItem* sender)>;

/// The anchor starts in the middle. An item without a callback still takes touches.
class MenuItem : public Node {
public:
    explicit MenuItem(MenuCallback callback = {});

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Whether a finger is on the item.
    bool isPressed() const { return pressed_; }
    void setPressed(bool pressed);

    /// Does what a tap does.
    virtual void activate();

protected:
    virtual void updateLook() {}

private:
    MenuCallback callback_;
    bool enabled_ = true;
    bool pressed_ = false;
};

/// Shows one of up to three nodes, and is as large as the normal one.
class SpriteItem : public MenuItem {
public:
    /// Without a pressed or a disabled look the normal one serves.
    static SpriteItem* create(Node* normal, Node* pressed, Node* disabled, MenuCallback callback = {})
    {
        return engine::create<SpriteItem>(normal, pressed, disabled, std::move(callback));
    }
    SpriteItem(Node* normal, Node* pressed, Node* disabled, MenuCallback callback);

    Node* normalImage() const { return normal_; }
    void setNormalImage(Node* image);
    void setPressedImage(Node* image);
    void setDisabledImage(Node* image);

protected:
    void updateLook() override;

private:
    void replaceImage(Weak<Node>& slot, Node* image);

    Weak<Node> normal_, pressed_, disabled_;
};

/// Shows one of several items and moves on to the next, before its callback, when it is tapped.
class Toggle : public MenuItem {
public:
    static Toggle* create(const std::vector<MenuItem*>& states, MenuCallback callback)
    {
        return engine::create<Toggle>(states, std::move(callback));
    }
    Toggle(const std::vector<MenuItem*>& states, MenuCallback callback);

    int selectedIndex() const { return index_; }
    void setSelectedIndex(int index);
    MenuItem* selectedItem() const { return states_[index_]; }

    void activate() override;

protected:
    void updateLook() override;

private:
    std::vector<Ref<MenuItem>> states_;
    int index_ = 0;
};

/// Its items are its `MenuItem` children.
class Menu : public Layer {
public:
    static Menu* create(MenuItem* item = nullptr) { return engine::create<Menu>(item); }
    explicit Menu(MenuItem* item);

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    /// The first item; most menus have just one.
    MenuItem* item() const;
    /// The item that a touch at the point would press. Null too when the menu is disabled.
    MenuItem* itemAt(Vec2 worldPoint) const;

protected:
    void onExit() override;

private:
    void press(MenuItem* item);

    Weak<MenuItem> pressed_;
    bool enabled_ = true;
};

} // namespace engine
