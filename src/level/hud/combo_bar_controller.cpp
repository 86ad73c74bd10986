/*
 * Keeps a streak of quickly served dishes, pays gold for its later steps and draws how far it has
 * come. SetCombo is the one place that changes the streak and restarts its clock; OnUpdate drains
 * the bar from that clock and calls SetCombo(0) when the window has run out. SpawnComboEffect is a
 * separate call that takes the streak from its caller: it shows the burst and reports progress,
 * but pays nothing.
 */
#include "level/hud/combo_bar_controller.h"

#include "core/audio_controller.h"
#include "core/data/data_controller.h"
#include "core/data/player_classify_controller.h"
#include "core/task_ids.h"
#include "level/game_controller.h"
#include "level/level_sounds.h"

namespace level {
namespace {

constexpr int FIRST_BONUS = 3, LONGEST_STREAK = 5;
constexpr double COMBO_COOLDOWN = 2, STRONG_PLAYER_COOLDOWN = 1.5;
constexpr float EFFECT_SECONDS = 2.6f;

struct Bonus {
    int gold;
    int achievement;
};

constexpr Bonus BONUSES[]{
    {5, core::AchievementId::Combo3}, {10, core::AchievementId::Combo4}, {20, core::AchievementId::Combo5}};

// The table starts at a streak of 3, so 3 reads entry 0 (5 gold) and 5 reads entry 2 (20 gold).
// Other streaks give null, which both callers test.
const Bonus* BonusAt(int streak) {
    return streak >= FIRST_BONUS && streak <= LONGEST_STREAK ? &BONUSES[streak - FIRST_BONUS] : nullptr;
}

}  // namespace

void ComboTextController::Spawn(engine::Vec2 position, engine::Object& parent, std::string text) {
    AddRisingText(parent, position, std::move(text)).Add<ComboTextController>();
}

void ComboBarController::OnCreate() {
    const bool isPro = core::PlayerClassifyController::Instance().GetPlayerTier() == core::Tier::Hard;
    window = isPro ? STRONG_PLAYER_COOLDOWN : COMBO_COOLDOWN;
    view = BuildComboView(GetObject(), LONGEST_STREAK);
    // Must follow BuildComboView, since SetCombo writes to the view.
    SetCombo(0);
}

void ComboBarController::SetCombo(int value) {
    // 5 stays 5 and 6 becomes 1. Only one round is taken off, so value must not exceed 10, or
    // combo would index past the row of stars.
    combo = value > LONGEST_STREAK ? value - LONGEST_STREAK : value;
    comboTimeStamp = engine::Time().game;
    if (const Bonus* bonus = BonusAt(combo)) {
        core::PlaySfx(sound::Combo(combo));
        GameController::Instance().IncreaseGold(bonus->gold, true);
        // The first bonus ends the tutorial's waiting; from here OnUpdate lets the streak run out.
        isTut = false;
    }

    view.content->SetActive(combo > 0);
    view.comboCountDown->fill.amount = combo > 0 ? 1 : 0;
    for (int i = 0; i < LONGEST_STREAK; ++i) view.comboLevels[i]->SetActive(i < combo);
    if (combo > 0) Tweens().Punch(*view.comboLevels[combo - 1], 0.6f);
}

void ComboBarController::OnUpdate() {
    if (isTut || combo == 0) return;
    const double elapsed = engine::Time().game - comboTimeStamp;
    if (elapsed > window) return SetCombo(0);
    // With a window of 2, half a second after a dish leaves the bar at 0.75.
    view.comboCountDown->fill.amount = float(1 - elapsed / window);
}

void ComboBarController::SpawnComboEffect(engine::Vec2 position, int streak) {
    const Bonus* bonus = BonusAt(streak);
    if (!bonus) return;
    core::Data().SetProgressArchievement(bonus->achievement, 1);
    if (streak == LONGEST_STREAK) core::Data().SetProgressDailyTask(core::DailyTaskId::Combo5, 1);

    engine::Object& burst = AddComboBurst(*canvasWorld, position, streak);
    burst.Destroy(EFFECT_SECONDS);
    // It rises from the burst's middle to above it.
    ComboTextController::Spawn(burst.WorldPosition(), *canvasWorld, "+ " + std::to_string(bonus->gold));
}

}  // namespace level
