/*
 * Lays out the dialog that offers to open a lock for cash instead of reaching the required level,
 * and hands its buttons to the caller's callback.
 */
#include "level/dialogs/NoWaitUnlock.h"

namespace zelvit {
namespace {

Node* priceFace(int cashPrice)
{
    Sprite* face = Sprite::fromFrame("public_an_zs.png");
    const Canvas on = Canvas::inFractionsOf(face);
    Node* icon = on.picture("public_ui_cash.png", {0, 0.5f});
    Node* price = on.digits("bmFont/reset_num.fnt", std::to_string(cashPrice), {0, 0.5f});
    // The x of 0 given above is only provisional; this centres icon and price as a pair, whatever
    // the number of digits.
    Utils::twoCenter(icon, price, 126, 10);
    return face;
}

} // namespace

void NoWaitUnlock::initSkin(MenuCallback callback, int unlockLevel, int cashPrice, int lockId)
{
    callback_ = std::move(callback);
    this->lockId = lockId;
    picture("bxdd_bg.png", {320, 612});
    picture(localised("bxdd_js_%d.png"), {320, 806}, 1);
    Node* caption = picture(localised("bxdd_jsxygq_%d.png"), {0, 679}, 1);
    Node* level = digits("bmFont/bxdd_num.fnt", std::to_string(unlockLevel), {0, 677}, 1);
    Utils::twoCenter(caption, level, visibleSize().width / 2, 10);
    picture(localised("bxdd_bxdd_%d.png"), {320, 576}, 1);
    popInButton("public_ui_close.png", closeTag, {526, 804});
    // The lock's id is the button's tag, so it has to differ from closeTag.
    popInButton([cashPrice] { return priceFace(cashPrice); }, this->lockId, {320, 470});
    inAction();
}

} // namespace zelvit
