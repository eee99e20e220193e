/*
 * Shows the settings panel, with its sound switches and language tabs. The switches take effect at
 * once, while a language first goes through a confirmation that hides the panel. tipLanguage
 * carries the choice from the tab to that confirmation. Confirming stores it and ends the app;
 * cancelling brings the panel back.
 */
#include "hub/SettingLayer.h"

#include "core/sound/SoundData.h"
#include "core/sound/Switches.h"
#include "core/store/ConfigXml.h"
#include "level/dialogs/HintLayer.h"

namespace zelvit {
namespace {

enum Button { Close = 0, MusicSwitch = 1, EffectsSwitch = 2, Rate = 3 };
enum TipButton { Cancel = 0, Confirm = 1 };
// The indexes of a switch's two pictures. On comes first, so index 0 means on, although the
// picture names use 1 for it.
enum SwitchState { On = 0, Off = 1 };

struct LanguageTab {
    Language language;
    Vec2 point;
};

constexpr LanguageTab languages[] = {
    {LANGUAGE_SPANISH, {230, 432}},
    {LANGUAGE_ENGLISH, {410, 432}},
    {LANGUAGE_CHINESE, {230, 336}},
    {LANGUAGE_JAPANESE, {410, 336}},
};

} // namespace

bool SettingLayer::init()
{
    initSkin();
    languageToggle();
    inAction();
    return true;
}

void SettingLayer::initSkin()
{
    picture("sz_bg.png", {320, 552});
    picture(localised("sz_sz_%d.png"), {320, 798}, 1);

    const auto addSwitch = [this](const char* icon, Button tag, float y, bool on) {
        toggle({"sz_dkg_1.png", formatText(icon, 1)}, {"sz_dkg_0.png", formatText(icon, 0)},
               bindMenu(this, &SettingLayer::toggleCallback), tag, {320, y}, on ? On : Off);
    };
    addSwitch("sz_yy_ui_%d.png", MusicSwitch, 696, sound().musicOn);
    addSwitch("sz_yx_ui_%d.png", EffectsSwitch, 609, sound().soundOn);
    button({"sz_dkg_1.png", localised("sz_pjwm_%d.png")}, Rate, {320, 524});
    popInButton("public_ui_close.png", Close, {516, 802});
}

void SettingLayer::languageToggle()
{
    for (const auto& [language, point] : languages)
        languageTabs.push_back(toggle({"sz_xkg.png", formatText("sz_yy_0_%d.png", language)},
                                      {"sz_xkg.png", formatText("sz_yy_1_%d.png", language)},
                                      bindMenu(this, &SettingLayer::languageCallback), language, point,
                                      language == gameData().language));
}

void SettingLayer::menuCallback(MenuItem* sender)
{
    sound().playSound(Sfx::click);
    // The switches and the tabs have callbacks of their own, so apart from Close only Rate arrives
    // here.
    if (sender->tag() == Close)
        outAction();
    else
        HintLayer::open(HINT_RATE);
}

void SettingLayer::toggleCallback(Toggle* toggle)
{
    const bool on = toggle->selectedIndex() == On;
    if (toggle->tag() == MusicSwitch)
        switchMusic(on, Music::map);
    else
        switchEffects(on);
    // Played after the change, so the click already follows the new setting.
    sound().playSound(Sfx::click);
}

void SettingLayer::languageCallback(Toggle* toggle)
{
    sound().playSound(Sfx::click);
    // Makes the tabs behave as one group. Setting the tapped one as well keeps it chosen when it
    // is tapped twice, as its own toggling would have turned it off.
    for (Toggle* tab : languageTabs)
        tab->setSelectedIndex(tab == toggle);
    createTip(toggle->tag());
}

void SettingLayer::createTip(int language)
{
    tipLanguage = language;
    // The confirmation comes at once, with its OK under the finger that chose the language: being new, it
    // takes no second tap of that press, and, shown in place of the panel, no tap at all before the player
    // can have read it.
    panel()->setVisible(false);
    tipLayer = Layer::create();
    // Takes the panel's z-order, as it stands in the panel's place.
    addChild(tipLayer, panel()->zOrder());

    const Canvas tip = Canvas::inDesignSpace(tipLayer, bindMenu(this, &SettingLayer::tipCallback));
    tip.picture("lock_popup.png", {320, 611});
    // These pictures go by the language just chosen, not by the one in use, hence formatText and
    // not localised.
    tip.picture(formatText("sz_yysz_%d.png", language), {320, 811}, 1);
    tip.picture(formatText("yyszcqts_%d.png", language), {320, 638}, 1);
    tip.button("public_ui_close.png", Cancel, {536, 817});
    tip.button({"hint_an.png", formatText("lock_ok_%d.png", language)}, Confirm, {320, 433});
}

void SettingLayer::tipCallback(MenuItem* sender)
{
    sound().playSound(Sfx::click);
    if (sender->tag() == Cancel) {
        tipLayer->removeFromParent();
        panel()->setVisible(true);
        return;
    }
    // The running game keeps its language; only the stored value changes. Both saves must come
    // before the director ends.
    store(StoreKey::language, tipLanguage);
    gameData().savePowerData();
    director().end();
}

} // namespace zelvit
