/*
 * Builds a centred row of toggles with a page for each, and keeps the two in step. The constructor
 * lays both on the panel, and the owner's tap callback is expected to pass the toggle's tag to
 * select, which lights one toggle and switches the page. The index of a page serves as its tab's
 * tag throughout.
 */
#include "economy/Tabs.h"

namespace zelvit {
namespace {

MenuItem* tabState(const TabStyle& style, const char* pattern, int number)
{
    Sprite* face = Sprite::fromFrame(formatText(pattern, number));
    Canvas::inFractionsOf(face).picture(localised(style.caption, number), {0.5f, style.captionHeight}, 1);
    MenuItem* state = SpriteItem::create(face, nullptr, nullptr);
    state->setCascadesOpacity(true);
    return state;
}

/// Where the index-th of `count` things lies from the middle of their row.
float offsetInRow(int index, std::size_t count, float spacing)
{
    // Three things 150 apart lie at -150, 0 and 150; two lie at -75 and 75. Halving as a float
    // keeps that half step for even counts.
    return (static_cast<float>(index) - static_cast<float>(count - 1) / 2) * spacing;
}

} // namespace

Tabs::Tabs(Node* panel, const TabStyle& style, const std::vector<Node*>& pages, int first, MenuCallback onTap)
    : style_(style), pages_(Multiplexer::create(pages))
{
    pages_->setCascadesOpacity(true);
    pages_->switchTo(first);
    panel->addChild(pages_, style.pagesZ);

    Menu* bar = Menu::create();
    bar->setCascadesOpacity(true);
    bar->setPosition(Utils::setAbsolutePos(designSize.width / 2, style.y));
    panel->addChild(bar, style.barZ);

    for (int tab = 0; tab < std::ssize(pages); ++tab) {
        Toggle* toggle =
            Toggle::create({tabState(style, style.off, tab + 1), tabState(style, style.on, tab + 1)}, onTap);
        toggle->setCascadesOpacity(true);
        // False and true become state 0 and 1, the order in which the off and on faces are given
        // above.
        toggle->setSelectedIndex(tab == first);
        toggle->setX(offsetInRow(tab, pages.size(), toggle->width() + style.gap));
        bar->addChild(toggle, 0, tab);
        toggles_.push_back(toggle);
    }
}

bool Tabs::select(int tab)
{
    // Done before the early return, so that a tap on the current tab leaves it lit, even if the
    // tap flipped its toggle.
    for (Toggle* toggle : toggles_)
        toggle->setSelectedIndex(toggle->tag() == tab);
    if (tab == current())
        return false;

    pages_->switchTo(tab);
    const float x = designSize.width / 2 + offsetInRow(tab, toggles_.size(), style_.burstSpacing);
    // Placed on the panel, one step above the bar. With the shop's barZ of 4 and pagesZ of 6 the
    // burst is at 5, still below the pages.
    Canvas::inDesignSpace(pages_->parent())
        .particles(Particles::tapBurst, {x, style_.burstY}, style_.barZ + 1);
    return true;
}

} // namespace zelvit
