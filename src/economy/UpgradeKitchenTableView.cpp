/*
 * Draws one catalogue row as a list and handles buying and switching. Each cell is built from the
 * item's state in the game data: prices with a buy button or a lock, or a switch once it is owned.
 * Taps change that data and store it, then reload the table, so the cells hold no state of their
 * own except the switches, which are remembered until the next reload. In rows of levels one item
 * replaces another, while drinks and snacks are switched singly up to a limit.
 */
#include "economy/UpgradeKitchenTableView.h"

#include "core/sound/SoundData.h"
#include "core/store/ConfigXml.h"
#include "economy/UpgradeKitchenLayer.h"
#include "level/dialogs/HintLayer.h"

#include <algorithm>

namespace zelvit {
namespace {

constexpr int maxActiveDrinks = 3;
constexpr int maxActiveSnacks = 2;
constexpr int drinkHintZ = 10;
/// A switch's knob is tagged with its item's id plus this.
constexpr int knobTagOffset = 10000;
constexpr Color3 nameColor{0, 0, 0};
constexpr Color3 descriptionColor{255, 0, 0};

/// Whether the counter has no room for another drink or snack like `item`.
bool isCounterFull(const std::vector<UpgradeKitchen>& items, const UpgradeKitchen& item)
{
    // Drinks and snacks are counted apart: three active drinks leave no room for a fourth, but do
    // not stop a snack.
    const auto active = std::ranges::count_if(items, [&](const UpgradeKitchen& other) {
        return other.active && other.drinkKind == item.drinkKind;
    });
    return active >= (item.drinkKind == KIND_DRINK ? maxActiveDrinks : maxActiveSnacks);
}

/// Moves a label to begin where a picture ends.
void putBeside(Label* label, const Node* picture, float gap)
{
    label->setAnchor(Anchor::middleLeft);
    // The picture's x is taken as its middle: at x 100 with width 40 and a gap of 3, the label
    // begins at 123.
    label->setX(picture->x() + picture->width() / 2 + gap);
}

void addTexts(const Canvas& row, const UpgradeKitchen& item, bool withLevelBadge)
{
    const Size size = row.node()->size();

    Label* description = row.label(item.desc, Fonts::system, 20, descriptionColor, {0.368f, 0.4f}, 1);
    description->setAnchor(Anchor::topLeft);
    description->setAlignment(Align::Left);
    // The fixed width makes the text wrap; the shrinking below then limits the height of the
    // wrapped text.
    description->setBox({0.33f * size.width, 0});
    description->shrinkToFit({0, 0.36f * size.height});

    Label* name =
        row.label(item.name, Fonts::system, 22, nameColor, {0.37f, withLevelBadge ? 0.55f : 0.56f}, 1);
    name->setAnchor(Anchor::middleLeft);
    name->shrinkToFit({(withLevelBadge ? 0.26f : 0.33f) * size.width, 0});
    if (withLevelBadge)
        putBeside(name, row.picture(formatText("cfsj_lv%d.png", item.level), {0.41f, 0.55f}, 1), 2);
}

void addPrice(const Canvas& row, const char* icon, int price, float y)
{
    const Sprite* sign = row.picture(icon, {0.74f, y}, 1);
    // The x of 0 is only provisional, as putBeside replaces it once the width of the icon is
    // known. The same goes for the number in addLock.
    putBeside(row.digits("bmFont/cfsj_price_num.fnt", std::to_string(price), {0, y - 0.03f}, 1), sign, 3);
}

void addLock(const Canvas& row, int unlockLevel)
{
    row.picture("cfsj_sd.png", {0.85f, 0.21f}, 1);
    const Sprite* caption = row.picture(localised("cfsj_gq_%d.png"), {0.81f, 0.21f}, 2);
    putBeside(row.label(std::to_string(unlockLevel), Fonts::display, 38, {255, 255, 255}, {0, 0.23f}, 2),
              caption, 0);
}

} // namespace

void UpgradeKitchenTableView::createTableView(int row)
{
    // Must be set before the page is filled, because items() and holdsLevels() choose the
    // catalogue row by it.
    tab = row;
    fillPage(4.1f);
}

void UpgradeKitchenTableView::cellBox(Node* cell, int index)
{
    const UpgradeKitchen& item = items()[index];
    const Canvas row = Canvas::inFractionsOf(cell, bindMenu(this, &UpgradeKitchenTableView::menuCallback));

    row.picture("cfsj_xhx.png", {0.5f, 0});
    row.picture(formatText("cfsj_logo_%d.png", item.id), {0.17f, 0.5f}, 1);
    for (int k = 0; k < item.level; ++k)
        row.picture("cfsj_xx.png", {0.39f + 0.07f * static_cast<float>(k), 0.8f}, 1);
    addTexts(row, item, holdsLevels());

    // An owned item shows its switch alone, without prices.
    if (item.state == UPGRADE_OWNED) {
        addSwitch(row, item);
        return;
    }
    // A cash price of 0 is left out, while the coin price is shown even if it is 0.
    if (item.cashPrice != 0)
        addPrice(row, "cfsj_cash_ui.png", item.cashPrice, 0.76f);
    addPrice(row, "cfsj_coin_ui.png", item.coinPrice, 0.52f);
    if (item.state == UPGRADE_BUYABLE)
        row.button({"cfsj_gm_an.png", localised("cffsj_gm_%d.png")}, item.id, {0.85f, 0.21f});
    else
        addLock(row, item.unlockLevel);
}

void UpgradeKitchenTableView::addSwitch(const Canvas& row, const UpgradeKitchen& item)
{
    constexpr Vec2 point{0.87f, 0.5f};
    row.picture(item.active ? "cfsj_xz_1.png" : "cfsj_xz_0.png", point, 1);
    row.picture("cfsj_xz_00.png", point, 2)->setVisible(!item.active);
    Sprite* knob = row.picture("cfsj_xz_tick_1.png", point, 3);
    knob->setFlippedX(!item.active);
    // The offset keeps the knob's tag apart from the id on the toggle: item 7 has knob 10007, and
    // delayToggle subtracts the offset again.
    knob->setTag(item.id + knobTagOffset);
    Toggle* toggle =
        row.toggle("cfsj_xz_1.png", "cfsj_xz_1.png", bindMenu(this, &UpgradeKitchenTableView::toggleCallback),
                   item.id, point, item.active, 0);
    // The toggle only takes the taps and holds the on or off index. What the player sees are the
    // pictures above, drawn from the item's active flag.
    toggle->setOpacity(0);
    switchToggles.emplace_back(toggle);
}

void UpgradeKitchenTableView::menuCallback(MenuItem* sender)
{
    GameData& data = gameData();
    UpgradeKitchen* item = data.findUpgrade(sender->tag());
    // Looked up again at the tap, so that an item which is no longer for sale is not paid for
    // twice.
    if (!item || item->state != UPGRADE_BUYABLE)
        return;
    // Both sums are checked before either is spent, so a refused purchase costs nothing. The same
    // hint serves for missing coins.
    if (!data.hasCash(item->cashPrice) || !data.hasCoins(item->coinPrice)) {
        sound().playSound(Sfx::click);
        HintLayer::open(HINT_NO_CASH);
        return;
    }
    sound().playSound(Sfx::bought);

    const SaveBatch batch;
    data.spendCash(item->cashPrice);
    data.spendCoins(item->coinPrice);
    item->state = UPGRADE_OWNED;
    store(StoreKey::upgradeState(item->id), UPGRADE_OWNED);
    // A level that was just bought goes into use at once, in place of the others. A drink or snack
    // keeps its active flag as it was.
    if (holdsLevels())
        updataTickOne(item->id - item->level, item->levelCount, item->id);
    updataCell();
}

void UpgradeKitchenTableView::toggleCallback(Toggle* sender)
{
    sound().playSound(Sfx::click);
    const UpgradeKitchen& item = *gameData().findUpgrade(sender->tag());
    // The active flag still holds the state before the tap. Switching off is therefore allowed
    // even at a full counter, and only switching on can be refused.
    if (holdsLevels() || item.active || !isCounterFull(items(), item)) {
        // The work waits in an action on the knob, so that the rows are rebuilt after this
        // callback has returned. The knob is a child of the cell, two parents above the toggle.
        if (Node* knob = sender->parent()->parent()->childByTag(item.id + knobTagOffset))
            knob->run(sequence(delay(0), call([this, knob] { delayToggle(knob); })));
        return;
    }

    // The tap has already turned the toggle, so a refusal turns it back to off. Nothing is stored.
    sender->setSelectedIndex(0);
    if (item.drinkKind == KIND_DRINK)
        panel()->addChild(UpgradeKitchenDrinkHint::create(), drinkHintZ);
    else
        sound().playSound(Sfx::refused);
}

void UpgradeKitchenTableView::delayToggle(Node* node)
{
    const int id = node->tag() - knobTagOffset;
    // Ids within a group run in order of level: with id 23 at level 3 the base is 20, and the
    // group begins at 21.
    if (const auto item = std::ranges::find(items(), id, &UpgradeKitchen::id); item != items().end())
        updataTickOne(id - item->level, item->levelCount, id);
    updataCell();
}

void UpgradeKitchenTableView::updataTickOne(int base, int count, int id)
{
    const auto find = [this](int itemId) { return std::ranges::find(items(), itemId, &UpgradeKitchen::id); };
    if (!holdsLevels()) {
        const auto toggle = std::ranges::find_if(
            switchToggles, [id](const Weak<Toggle>& each) { return each && each->tag() == id; });
        // The index that the tap left on the switch is the new state. If no living switch has this
        // id, the item counts as off.
        const bool on = toggle != switchToggles.end() && (*toggle)->selectedIndex() != 0;
        if (const auto item = find(id); item != items().end())
            item->active = on;
        store(StoreKey::upgradeActive(id), on);
        return;
    }
    // The group is saved in one write, so that it is never found with two levels or none in use.
    const SaveBatch batch;
    // With base 20, count 3 and id 22, item 22 is switched on and 21 and 23 off. A tap on the
    // level in use leaves it on, so a group cannot be switched off.
    for (int k = 1; k <= count; ++k) {
        const int other = base + k;
        if (const auto item = find(other); item != items().end())
            item->active = other == id;
        store(StoreKey::upgradeActive(other), other == id);
    }
}

void UpgradeKitchenTableView::updataCell()
{
    // Cleared before the reload, because the reload builds the cells again and addSwitch then adds
    // their new switches.
    switchToggles.clear();
    tableView()->reloadData();
}

} // namespace zelvit
