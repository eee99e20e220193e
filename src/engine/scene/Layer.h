// The screen-sized nodes: scenes, layers, colour layers and the multiplexer that shows one page of several.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// As large as the visible area. Its position is that of its bottom left corner; it scales about its centre.
class Layer : public Node {
public:
    static Layer* create() { return engine::create<Layer>(); }
    Layer();
};

/// The root of what the director shows.
class Scene : public Layer {
public:
    static Scene* create() { return engine::create<Scene>(); }
};

class ColorLayer : public Layer {
public:
    static ColorLayer* create(Color4 color) { return engine::create<ColorLayer>(color); }
    explicit ColorLayer(Color4 color);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

/// Hidden pages are out of the tree: they keep their state, their actions wait, and they take no touch.
class Multiplexer : public Layer {
public:
    /// Shows the first page.
    static Multiplexer* create(const std::vector<Node*>& pages) { return engine::create<Multiplexer>(pages); }
    explicit Multiplexer(const std::vector<Node*>& pages);

    /// An index that names no page is ignored.
    void switchTo(int index);
    int currentIndex() const { return current_; }
    Node* page(int index) const { return pages_.at(index); }

private:
    std::vector<Ref<Node>> pages_;
    int current_ = 0;
};

} // namespace engine
