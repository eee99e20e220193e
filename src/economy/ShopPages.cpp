/*
 * Lays out a shop page as a grid of boxes and carries out the purchase when one is tapped. The
 * constructor of each page picks the table of packs, and init builds the boxes from it. A tap on a
 * box then leads through menuCallback either to the host's payment or to a cash trade, where the
 * page's own credit adds the goods.
 */
#include "economy/ShopPages.h"

#include "core/bridge/PlatfromBridge.h"
#include "core/sound/SoundData.h"
#include "core/store/ConfigXml.h"
#include "core/text/ResourceLoader.h"
#include "level/dialogs/HintLayer.h"

namespace zelvit {
namespace {

// Filled by pack index, the upper row first, so a page can hold at most six packs. The four power
// packs take the upper row and the first place below it.
constexpr std::array<Vec2, 6> boxPoints{
    {{125, 728}, {320, 728}, {515, 728}, {125, 460}, {320, 460}, {515, 460}}};
constexpr float secondsBetweenTaps = 0.5f;

} // namespace

bool ShopPage::init()
{
    initSkin();
    return true;
}

void ShopPage::initSkin()
{
    // The normal and the pressed face are separate nodes, so each box is built twice.
    for (int i = 0; i < std::ssize(packs); ++i)
        Utils::addSpriteMenu(boxBtn(i, false), boxBtn(i, true), bindMenu(this, &ShopPage::menuCallback),
                             packs[i].tag, Utils::setAbsolutePos(boxPoints[i]), this);
    Canvas::inDesignSpace(this).picture(localised(tipPattern), {386, 95}, 3);
}

Node* ShopPage::boxBtn(int index, bool pressed) const
{
    const Pack& pack = packs[index];
    const int language = gameData().language;

    Sprite* frame = Sprite::fromFrame("cz_gz.png");
    // Lets the grey of the pressed face reach the pictures laid on the frame.
    frame->setCascadesColor(true);
    if (pressed)
        frame->setColor(TextColor::grey);

    const Canvas box = Canvas::inFractionsOf(frame);
    box.picture(pack.picture, {0.5f, 0.5f});
    if (pack.removesAds && !gameData().adsRemoved)
        box.picture(localised("remove_ad_%d.png"), {0.55f, 0.7f}, 2);
    if (pack.offer) {
        box.picture("cz_yh.png", {0.75f, 0.35f}, 2);
        box.picture(localised(pack.offer), {0.75f, 0.35f}, 3);
    }

    const char* font = language == LANGUAGE_SPANISH ? Fonts::display : Fonts::system;
    box.label(text(pack.title, pack.amount), font, 20, TextColor::red, {0.5f, 0.9f}, 1)
        ->shrinkToFit({0.9f * frame->width(), 0});

    const PriceTag price = priceTagOf(pack, language);
    box.picture("cz_an.png", {0.5f, 0.1f}, 1);
    const Sprite* icon = box.picture(price.icon, {0.25f, 0.11f}, 2);
    Label* number = box.digits("bmFont/cz_num.fnt", price.number, {0.35f, 0.1f}, 2);
    number->setAnchor(Anchor::middleLeft);
    // Shifted by half the icon's width, so that the digits start farther right beside a wider
    // icon.
    number->setX(number->x() + icon->width() / 2);
    return frame;
}

void ShopPage::menuCallback(MenuItem* item)
{
    // Reads and clears the flag in one step; until the delay below sets it again, further taps on
    // this page end here without a sound.
    if (!std::exchange(canPay, false))
        return;
    // Timed on the holder of the pages, as a page's own actions wait while another page is on show.
    parent()->run(sequence(delay(secondsBetweenTaps), call([this] { canPayCallback(); })));
    sound().playSound(Sfx::click);

    // For example, tag 204 on the coin page gives 204 - 201 = index 3.
    const Pack& pack = packs[item->tag() - packs.front().tag];
    if (pack.cashPrice == 0) {
        bridge().pay(pack.tag);
    } else if (gameData().hasCash(pack.cashPrice)) {
        // Keeps the spending and the credit in one batch, so that the price and the goods are
        // saved together.
        const SaveBatch batch;
        gameData().spendCash(pack.cashPrice);
        credit(pack.amount);
    } else {
        HintLayer::open(HINT_NO_CASH);
    }
}

// The cash page has no such override, because all its packs cost real money and never reach
// credit.
void CoinLayr::credit(int amount)
{
    gameData().coins += amount;
    gameData().saveData(SAVE_COINS);
}

void EnergyLayer::credit(int amount)
{
    gameData().power += amount;
    gameData().saveData(SAVE_POWER);
}

} // namespace zelvit
