/*
 * Builds the calendar and turns what the player does on it into page turns, a buy-back or an exit.
 * The boxes of all pages hang on one holder behind a clipping window, so a page turn only moves
 * that holder, and pageIndex says where it should rest. For a box that is paid, awardWithIdx
 * credits the goods, stamps the box and sends icons to the top bar. The drag listener is added in
 * init and has to be removed on every way out.
 */
#include "rewards/SignInLayer.h"

#include "core/sound/SoundData.h"
#include "core/ui/ActionUtil.h"
#include "core/ui/ImageControl.h"
#include "core/ui/SecondTap.h"
#include "hub/LevelScene.h"

#include <algorithm>

namespace zelvit {
namespace {

enum Button { Close = 0, BuyBack = 1, Ok = 2 };

constexpr int boxesPerPage = 11;
constexpr int pageCount = 3;
constexpr std::array<float, pageCount> pageOffsetArr{0, -640, -1280};
/// The window that shows one page, and where its bottom left corner lies on the screen.
constexpr const char* windowFrame = "qd_zz.png";
constexpr Vec2 windowCorner{25.5f, 154.5f};
constexpr Vec2 buyBackPoint{165, 102};

/// Where the boxes of a page lie; the ninth is a big one.
constexpr Vec2 boxPoints[boxesPerPage] = {{104, 638}, {248, 638}, {392, 638}, {536, 638},
                                          {104, 451}, {248, 451}, {392, 451}, {536, 451},
                                          {176, 264}, {392, 264}, {536, 264}};
/// The last box is big too, and ends its row.
constexpr Vec2 lastBoxPoint{464, 451};
/// Where one, two or three rewards stand, in fractions of their box's width.
constexpr float rewardColumns[3][3] = {{0.5f}, {0.25f, 0.75f}, {0.2f, 0.5f, 0.8f}};

struct Flight {
    const char* icon;
    float targetX;
};

constexpr Flight cashFlight{"btn_level_cash_ui.png", 35};
constexpr Flight coinFlight{"btn_level_coin_ui.png", 213};
constexpr Flight powerFlight{"btn_level_power_ui.png", 413};
constexpr int firstFlightZ = 16;

std::vector<Flight> flightsOf(const Goods& goods)
{
    std::vector<Flight> flights;
    // Capacity and power share one target, so a box that has both sends two icons there.
    for (const auto& [amount, flight] : {std::pair{goods.powerMax, powerFlight},
                                         {goods.cash, cashFlight},
                                         {goods.coins, coinFlight},
                                         {goods.power, powerFlight}})
        if (amount > 0)
            flights.push_back(flight);
    return flights;
}

Node* buyBackFace(int price)
{
    Sprite* face = Sprite::fromFrame("qd_bq_an.png");
    const Canvas on = Canvas::inFractionsOf(face);
    on.picture("qd_bq_ui_cash.png", {0.1737f, 0.5263f});
    on.picture(localised("qd_tw_bc_%d.png"), {0.66f, 0.5263f});
    on.digits("bmFont/qd_num_3.fnt", std::to_string(price), {0.367f, 0.5263f});
    return face;
}

} // namespace

bool SignInLayer::init()
{
    ImageControl::initImageResourse(Atlas::SignIn);
    addEvent();
    initSkin();
    initDaySkin();
    inAction();
    return true;
}

void SignInLayer::initSkin()
{
    // Days 1 to 11 open on page 0, days 12 to 22 on page 1 and later ones on page 2.
    pageIndex = std::max(continuousDay - 1, 0) / boxesPerPage;
    picture("qd_bg.png", {320, 545});
    picture(localised("qd_tw_qdjl_%d.png"), {320, 1008}, 1);
    picture(localised("qd_bt_%d.png"), {328, 842}, 1);

    // All three stay live while the calendar slides out: close and OK start the slide again from where the
    // panel is, and the buy-back still buys.
    keepLiveWhileClosing(popInButton("public_ui_close.png", Close, {584, 1007}));
    if (fillCount > 0) {
        MenuItem* buyBackButton = popInButton([] { return buyBackFace(refillPrice); }, BuyBack, buyBackPoint);
        keepLiveWhileClosing(buyBackButton);
        // The whole menu is kept, not just the button, so that menuCallback can take it away when
        // the last missed day is bought.
        refillMenu = static_cast<Menu*>(buyBackButton->parent());
    }
    keepLiveWhileClosing(
        popInButton({"qd_ok_an.png", localised("qd_tw_ok_%d.png")}, Ok, {fillCount > 0 ? 475 : 320, 102}));

    dotsOn.clear();
    dotsOff.clear();
    for (int page = 0; page < pageCount; ++page) {
        const Vec2 point{300 + 20 * page, 163};
        dotsOn.push_back(picture("qd_xyd_1.png", point, 2));
        dotsOff.push_back(picture("qd_xyd_0.png", point, 2));
    }
    showPageDots();
}

void SignInLayer::initDaySkin()
{
    auto* window = ClippingNode::create(Sprite::fromFrame(windowFrame));
    window->setPosition(at({320, 442}));
    panel()->addChild(window, 2);
    pageHolder = Utils::addSpriteFrame(windowFrame, {pageOffsetArr[pageIndex], 0}, window, 1);
    // The holder borrows the window's picture only to carry the boxes, so the picture itself stays
    // unseen.
    pageHolder->setOpacity(0);
    for (int box = 0; box < signInCycleDays; ++box)
        addDayBox(box);
}

void SignInLayer::addDayBox(int box)
{
    const auto rewards = signInRewards(box);
    const Vec2 onPage = box == signInCycleDays - 1 ? lastBoxPoint : boxPoints[box % boxesPerPage];
    // Day 13 is box 12, the second place of page 1: its x is 248 + 640 - 25.5 = 862.5, which comes
    // into the window when the holder stands at -640.
    const Vec2 point = onPage - Vec2{pageOffsetArr[box / boxesPerPage], 0} - windowCorner;
    Sprite* ground = Utils::addSpriteFrame(rewards.size() > 1 ? "qd_day_box_b.png" : "qd_day_box_s.png",
                                           point, pageHolder);
    // With 3 days so far and 2 to buy back, boxes 0 to 4 stay bright and the rest are paler.
    if (box >= continuousDay + fillCount)
        ground->setOpacity(150);

    const Canvas on = Canvas::inFractionsOf(ground);
    on.digits("bmFont/qd_num_1.fnt", std::to_string(box + 1), {0.5f, 0.87f}, 1);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        // The row follows the number of rewards: two stand at 0.25 and 0.75 of the width. There is
        // no row for a fourth.
        const float x = rewardColumns[rewards.size() - 1][i];
        on.picture(formatText("qd_logo_ui_%d.png", rewards[i].type), {x, 0.5f}, 1);
        on.digits("bmFont/qd_num_2.fnt", std::to_string(rewards[i].amount), {x, 0.12f}, 1);
    }

    Sprite* stamp = on.picture("public_dg.png", {0.5f, 0.5f}, 5);
    Utils::holdByLeftEdge(stamp);
    stamp->setOpacity(box < continuousDay ? 255 : 0);
    dayMarks.push_back(stamp);
}

void SignInLayer::addEvent()
{
    // Touches are not swallowed, so the buttons still get theirs until dragPages takes them away.
    dragListener = addArrivedTouchListener({.began =
                                                [this](const Touch& touch) {
                                                    touchStart = touch.location;
                                                    return true;
                                                },
                                            .moved = [this](const Touch& touch) { dragPages(touch); },
                                            .ended = [this](const Touch& touch) { dropPages(touch); },
                                            .cancelled = [this](const Touch&) { settlePages(); },
                                            .swallows = false},
                                           -2);
}

void SignInLayer::removeTouchEvent()
{
    // The field is emptied first, so a second call, from another way out, finds nothing to remove.
    if (TouchListener* listener = std::exchange(dragListener, {}))
        listener->remove();
}

void SignInLayer::dragPages(const Touch& touch)
{
    // A drag that turns the pages presses no button, as one that scrolls a list presses none.
    if (std::abs(touch.location.x - touchStart.x) >= dragThreshold)
        director().input().takeTouchFromDescendants(*this);
    // Each move adds a tenth of the finger's whole distance from the start, not of its last step:
    // two moves that both report 50 add 5 and 5.
    const float x = pageHolder->x() + (touch.location.x - touchStart.x) / 10;
    pageHolder->setX(std::clamp(x, pageOffsetArr.back(), pageOffsetArr.front()));
}

void SignInLayer::dropPages(const Touch& touch)
{
    const float dx = touch.location.x - touchStart.x;
    // A drag to the left goes on to the next page. At either end the clamp keeps the page, and the
    // holder just slides back.
    if (std::abs(dx) > flipThreshold)
        pageIndex = std::clamp(pageIndex + (dx < 0 ? 1 : -1), 0, pageCount - 1);
    turnToPage();
}

void SignInLayer::settlePages()
{
    // A drag that something else took, such as a dialog that came over the calendar, turns no page on its
    // own: the pages go to the one that they stand nearest.
    const auto nearest = std::ranges::min_element(
        pageOffsetArr, {}, [this](float offset) { return std::abs(offset - pageHolder->x()); });
    // Standing at -700, the holder is 60 from page 1, 580 from page 2 and 700 from page 0, so page
    // 1 wins.
    pageIndex = static_cast<int>(nearest - pageOffsetArr.begin());
    turnToPage();
}

void SignInLayer::turnToPage()
{
    pageHolder->run(moveTo(0.08f, {pageOffsetArr[pageIndex], pageHolder->y()}));
    showPageDots();
}

void SignInLayer::showPageDots()
{
    for (int page = 0; page < pageCount; ++page) {
        dotsOn[page]->setVisible(page == pageIndex);
        dotsOff[page]->setVisible(page != pageIndex);
    }
}

void SignInLayer::inCallback()
{
    HubDialog::inCallback();
    grantOpenedDay();
}

void SignInLayer::outCallback()
{
    removeTouchEvent();
    HubDialog::outCallback();
}

void SignInLayer::dismiss()
{
    removeTouchEvent();
    HubDialog::dismiss();
}

void SignInLayer::menuCallback(MenuItem* sender)
{
    // Only the buy-back asks takesTap; a tap that it turns down makes no sound and buys nothing.
    if (sender->tag() == BuyBack && !takesTap(sender))
        return;
    sound().playSound(Sfx::click);
    if (sender->tag() != BuyBack) {
        outAction();
    } else if (buyBackDay() && fillCount == 0 && refillMenu) {
        // buyBackDay stands first in the condition because the call itself buys; the checks after
        // it only tell whether that was the last missed day. The pointer is cleared as the menu
        // goes, and a disabled button takes its place.
        std::exchange(refillMenu, nullptr)->removeFromParent();
        button({"qd_wx_an.png", localised("qd_tw_bw_%d.png")}, BuyBack, buyBackPoint)->setEnabled(false);
    }
}

void SignInLayer::awardWithIdx(int box)
{
    // Paid before anything is shown, so the goods do not depend on the stamp or on a running map.
    awardAction(box);
    ActionUtil::tickAction(dayMarks[box]);

    // The icons belong to the map, and fly on when the calendar closes.
    LevelScene* map = LevelScene::running();
    if (!map)
        return;
    int z = firstFlightZ;
    for (const Flight& flight : flightsOf(signInGoods(box)))
        moveToAct(Utils::addSpriteFrame(flight.icon, visibleSize().centre(), map, z++),
                  Utils::setRelativePos(flight.targetX, 1098));
}

void SignInLayer::moveToAct(Node* icon, Vec2 target)
{
    Utils::addFlightTrail(icon);
    // The second control point lies 100 below the target, so the curve brings the icon into it
    // from below.
    icon->run(
        sequence(delay(0.2f), bezierTo(0.8f, icon->position(), target - Vec2{0, 100}, target), removeSelf()));
}

} // namespace zelvit
