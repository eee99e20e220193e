// The daily sign-in. A day opens on the first visit to the map after five wins on later dates than the last
// day's, and is paid when the calendar has slid in. SignInRules.cpp holds the rules, SignInLayer.cpp the
// calendar.
#pragma once

#include "hub/HubDialog.h"
#include "rewards/SignInRewards.h"

namespace zelvit {

class SignInLayer : public HubDialog {
public:
    /// Loads the statics, and opens a day that is due. Answers `canSignIn`.
    static bool siginRedPoint();
    /// The missed days between two day stamps that fit into the cycle. Every month counts as 30 days.
    static int compareDayCount(int now, int last);

    /// Today's `dayStamp`.
    static inline int nowDate = 0;
    /// The days of this cycle so far, with one that has opened but is not paid yet.
    static inline int continuousDay = 0;
    /// Missed days that may still be bought back.
    static inline int fillCount = 0;
    /// Wins towards the next day.
    static inline int playCount = 0;
    /// A day has opened and is not paid yet.
    static inline bool canSignIn = false;
    /// The map shows its sign-in button.
    static inline bool showSingin = false;
    /// The day that opened starts a new cycle.
    static inline bool nextCount = false;

    static SignInLayer* create() { return engine::create<SignInLayer>(); }
    SignInLayer() : HubDialog(TAG_SIGN_IN) {}
    bool init() override;

    void dismiss() override;
    void removeTouchEvent();

private:
    /// The cash for one missed day.
    static constexpr int refillPrice = 10;

    // Rules

    static void openDay(int last);
    void grantOpenedDay();
    /// False when there is no missed day, or not enough cash.
    bool buyBackDay();
    /// Pays a box and counts it as a sign-in.
    static void awardAction(int box);

    // Calendar

    void initSkin();
    void initDaySkin();
    void addDayBox(int box);
    void addEvent();
    void dragPages(const Touch& touch);
    void dropPages(const Touch& touch);
    /// After a cancelled drag: to the page nearest to where the pages stand.
    void settlePages();
    /// Slides the pages to `pageIndex`, and lights its dot.
    void turnToPage();
    void showPageDots();
    void inCallback() override;
    void outCallback() override;
    void menuCallback(MenuItem* sender) override;
    /// Pays a box, stamps it and flies its icons to the top bar.
    void awardWithIdx(int box);
    static void moveToAct(Node* icon, Vec2 target);

    /// How far a drag has to go to turn a page.
    const float flipThreshold = visibleSize().height * 0.025f;
    /// Holds the boxes of all pages side by side.
    Sprite* pageHolder = nullptr;
    /// Where the drag began.
    Vec2 touchStart{0, 0};
    int pageIndex = 0;
    /// By page; only the dot of the page in view is lit.
    std::vector<Sprite*> dotsOn;
    std::vector<Sprite*> dotsOff;
    /// The stamps, by box.
    std::vector<Sprite*> dayMarks;
    /// The buy-back button, while there is one that takes taps.
    Menu* refillMenu = nullptr;
    Weak<TouchListener> dragListener;
};

} // namespace zelvit
