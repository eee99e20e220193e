/*
 * Opens the recipe book with one grid of dishes per category under a shared row of tabs. Creation
 * draws only the frame; mulitplexSkin then builds the grids and fills `tabs`, so currentTab and
 * the other getters that read it need that call first. Tab taps and the opening tab both go
 * through changerMulitp.
 */
#include "economy/FoodMenuLayer.h"

#include "core/sound/SoundData.h"
#include "core/ui/ImageControl.h"
#include "economy/FoodMenuTableView.h"

namespace zelvit {
namespace {

constexpr int closeButton = 0;

constexpr TabStyle tabStyle{.off = "cp_bq_%d_0.png",
                            .on = "cp_bq_%d_1.png",
                            .caption = "cp_bqtw_%d_%d.png",
                            .captionHeight = 0.75f,
                            .y = 0.7535f * designSize.height,
                            .gap = 0,
                            .burstSpacing = 150,
                            .burstY = 860,
                            .barZ = 10,
                            .pagesZ = 9};

} // namespace

FoodMenuLayer* FoodMenuLayer::createOnTab(int tab, int dishId)
{
    FoodMenuLayer* book = create();
    book->mulitplexSkin(tab, dishId);
    return book;
}

bool FoodMenuLayer::init()
{
    ImageControl::initImageResourse(Atlas::RecipeBook);
    initSkin();
    return true;
}

void FoodMenuLayer::initSkin()
{
    picture("cp_bg.png", {320, 533});
    picture(localised("cp_%d.png"), {320, 967}, 1);
    picture("cp_fgx.png", {320, 439}, 1);
    popInButton("public_ui_close.png", closeButton, {583, 968});
}

void FoodMenuLayer::mulitplexSkin(int tab, int dishId)
{
    tabLists_.clear();
    for (int category = 0; category < dishCategoryCount; ++category) {
        auto* grid = FoodMenuTableView::create();
        // The category is also the page index and the tag of its tab, so the grids have to be
        // pushed in this order.
        grid->initSkin(category, category == tab ? dishId : 0);
        tabLists_.push_back(grid);
    }
    tabs.emplace(panel(), tabStyle, std::vector<Node*>(tabLists_.begin(), tabLists_.end()), 0,
                 bindMenu(this, &FoodMenuLayer::toggleCallback));
    // The pages start at 0, so opening on tab 2 changes the page, with burst and click, while tab
    // 0 opens silently.
    changerMulitp(tab);
    inAction();
}

void FoodMenuLayer::changerMulitp(int tab)
{
    if (tabs->select(tab))
        sound().playSound(Sfx::click);
}

} // namespace zelvit
