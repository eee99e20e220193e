/*
 * Draws a row for each achievement and pays out a claim when its button is tapped. The rows keep
 * no state of their own: menuCallback stores the new level, pays, refreshes the achievements and
 * reloads the table, so that cellBox draws the rows afresh.
 */
#include "rewards/AchievementTableView.h"

#include "core/sound/SoundData.h"
#include "core/store/ConfigXml.h"
#include "rewards/Goods.h"

#include <algorithm>

namespace zelvit {
namespace {

constexpr const char* boxFrame = "cj_cell_box.png";

void addNextReward(const Canvas& row, const Achievement& achievement)
{
    const auto amount = [&](const char* icon, float iconX, int count, float countX) {
        row.picture(icon, {iconX, 0.12f}, 1);
        row.digits("bmFont/cj_award_num.fnt", std::to_string(count), {countX, 0.09f}, 2)
            ->setAnchor(Anchor::middleLeft);
    };
    row.picture(localised("cj_jl_%d.png"), {0.13f, 0.11f}, 1);
    amount("cj_cash_ui.png", 0.29f, achievement.cashReward, 0.33f);
    amount("cj_coin_ui.png", 0.44f, achievement.coinReward, 0.48f);
}

void addProgress(const Canvas& row, const Achievement& achievement)
{
    const Sprite* track = row.picture("cj_jindu_b.png", {0.83f, 0.12f}, 1);
    ProgressTimer* bar = Utils::addTimerOver(track, "cj_jindu_t.png", ProgressTimer::Type::Bar, 2);
    // Worked out in floats, so 1 of 3 gives 33.3 and not 33. The target must not be 0.
    bar->setPercentage(100 * static_cast<float>(achievement.progress) /
                       static_cast<float>(achievement.target));
    row.digits("bmFont/cj_jd_num.fnt", formatText("%d/%d", achievement.progress, achievement.target),
               {0.83f, 0.08f}, 3);
}

void addWords(const Canvas& row, std::string_view words, int fontSize, Color3 color, float y, float room)
{
    Label* label = row.label(words, Fonts::system, fontSize, color, {0.29f, y}, 1);
    label->setAnchor(Anchor::middleLeft);
    label->shrinkToFit({room, 0});
}

} // namespace

bool AchievementTableView::init()
{
    createTableView();
    return true;
}

void AchievementTableView::createTableView()
{
    addTable(measure("cj_zz.png"), measure(boxFrame), Utils::setAbsolutePos(320, 455));
}

// The state decides the layout. A complete achievement shows a picture in place of the reward and
// the progress; a claimable one shows both, and the button as well. The button's tag is the
// achievement's id, not the row's index, because menuCallback searches by id.
Node* AchievementTableView::cellBox(int index)
{
    const Achievement& achievement = achievements()[index];
    Sprite* box = Sprite::fromFrame(boxFrame);
    box->setPosition(cellSize().centre());
    const Canvas row = Canvas::inFractionsOf(box, bindMenu(this, &AchievementTableView::menuCallback));

    if (achievement.state == ACHIEVEMENT_COMPLETE) {
        row.picture(localised("perfect_%d.png"), {0.86f, 0.5f}, 1);
    } else {
        addNextReward(row, achievement);
        addProgress(row, achievement);
    }
    if (achievement.state == ACHIEVEMENT_CLAIMABLE)
        row.button({"cj_klq_an.png", localised("cj_lq_%d.png")}, achievement.id, {0.86f, 0.7f});

    row.picture(formatText("cj_cjui_%02d_%d.png", achievement.id, achievement.level > 0 ? 1 : 0),
                {0.13f, 0.6f}, 1);
    // At level 2, stars 0 and 1 are lit and the later ones stay dark.
    for (int star = 0; star < achievementLevels; ++star)
        row.picture(star < achievement.level ? "cj_start_t.png" : "cj_start_b.png",
                    {0.32f + 0.065f * static_cast<float>(star), 0.87f}, 1);
    addWords(row, achievement.name, 24, TextColor::slate, 0.66f, 250);
    addWords(row, achievement.desc, 20, TextColor::darkBrown, 0.5f, 390);
    return box;
}

void AchievementTableView::menuCallback(MenuItem* sender)
{
    const auto claimed = std::ranges::find(achievements(), sender->tag(), &Achievement::id);
    // The state is checked again at the tap, so a button whose reward has already been claimed
    // pays nothing.
    if (claimed == achievements().end() || claimed->state != ACHIEVEMENT_CLAIMABLE)
        return;
    sound().playSound(Sfx::achievementClaimed);

    // Keeps the level, the state and the payment in one save, so that a reward isn't recorded as
    // claimed without being paid, or paid without being recorded. `claimed` points into the
    // achievement list, so its rewards are read before aoAchievementInit refreshes that list.
    const SaveBatch batch;
    const int level = claimed->level + 1;
    store(StoreKey::achievementLevel(claimed->id), level);
    store(StoreKey::achievementState(claimed->id),
          level == achievementLevels ? ACHIEVEMENT_COMPLETE : ACHIEVEMENT_IN_PROGRESS);
    pay({.coins = claimed->coinReward, .cash = claimed->cashReward});
    AchievementData::aoAchievementInit();
    updataCell();
}

} // namespace zelvit
