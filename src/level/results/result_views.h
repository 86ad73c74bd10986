#pragma once

#include <array>
#include <vector>

#include "engine/rig.h"
#include "level/event_progress.h"
#include "ui/kit.h"

namespace level {

/// What every result panel has: a title, the decoration around the window, and the chef beside it.
struct ResultFrame {
    engine::Ref<engine::Object> body;
    engine::Ref<engine::Rig> title, decor;

    /// Chooses the title's ribbon for the player's language, and the decoration for the season.
    void Dress() const;
    void Play(const std::string& clip, bool loop) const;
};

/// The orange harvest's bar toward its next box, with the lives that are left.
struct OrangeView {
    engine::Ref<engine::Object> root, lostLife;
    engine::Ref<ui::ProgressBar> bar;
    engine::Ref<engine::Image> box;
    engine::Ref<engine::Rig> water;

    void ShowProgress(const events::orange::Progress& progress) const;
    /// No picture for a box beyond the third.
    void ShowBox(int index) const;
    void MarkLostLife(int index) const;
};

/// Hidden at first.
OrangeView BuildOrangeView(engine::Object& body, engine::Vec2 at);

/// The cards beside the gold, and the name that their animations go by.
enum class RewardLayout { GoldOnly, WithKey, WithRubies };
const char* ClipSuffix(RewardLayout layout);

struct WinView {
    ResultFrame frame;
    engine::Ref<engine::Animator> reward;
    engine::Ref<engine::Text> goldText, x2CoinText, comboText, piggyGoldBonusTxt;
    engine::Ref<engine::Object> comboBadge, effectSpark, parentEvents, piggyBankPanel;
    engine::Ref<engine::Rig> pig;
    engine::Ref<engine::Button> videoRewardBtn, continueBtn;

    /// Pops in Continue, with or without the video offer beside it.
    void ShowButtons(bool withVideo) const;
    /// A pass's tickets, as the `index`-th badge beside the window.
    void AddPassBadge(events::Pass pass, int index) const;
};

/// `stars` counts the one just won. With `leavesRoomForEvents` the cards stand higher.
WinView BuildWinView(engine::Object& root, RewardLayout layout, int stars, int rubies, bool leavesRoomForEvents);

struct LoseView {
    ResultFrame frame;
    engine::Ref<engine::Object> endPanelFrame;
    engine::Ref<engine::Button> replay, upgrade;
    OrangeView orange;
};

LoseView BuildLoseView(engine::Object& root, const LevelGoal& goal, const std::string& progress, bool isConditionViolate,
                       bool withOrange);

/// One of the five levels that an event's result panel shows.
struct BlockLevel {
    enum class State { Passed, Next, Locked };
    int id;
    State state;
};

struct EventResultView {
    ResultFrame frame;
    engine::Ref<engine::Button> proceed;  ///< Continue after a win, Replay after a loss
    engine::Ref<engine::Button> home;     ///< after a loss only
};

EventResultView BuildEventResultView(engine::Object& root, bool won, const std::vector<BlockLevel>& block);

}  // namespace level
