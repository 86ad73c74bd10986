/*
 * Loads the December record once the remote service reports completion, and answers whether the
 * look and the calendar are on. The look is fixed for the run at that moment, while the calendar's
 * dates and level are checked again on each call.
 */
#include "economy/december/christmas_event_config.h"

#include "core/config/firebase_service_controller.h"
#include "core/tool_helper.h"

namespace economy {

using core::FirebaseServiceController;

bool DecemberWindow::IsOpenNow() const {
    return Open && core::ToolHelper::IsNowBetween(timeStart, timeEnd);
}

// These strings are the keys of the stored record, so their spelling has to match it.
void DecemberWindow::Describe(engine::json::Fields& field) {
    field("Open", Open)("timeStart", timeStart)("timeEnd", timeEnd);
}

void DallyNoelReward::Describe(engine::json::Fields& field) {
    // The level and the inherited window fields go into the same record, side by side.
    DecemberWindow::Describe(field("level", level));
}

void ChristmasData::Describe(engine::json::Fields& field) {
    field("ChrismasDataUI", ChrismasDataUI)("DaillyNoelRW", DaillyNoelRW);
    field("DaillyNoelItemRewards", DaillyNoelItemRewards);
}

void ChristmasEventConfig::OnRegister() {
    Start(IELoad());
}

engine::Sequence ChristmasEventConfig::IELoad() {
    co_await engine::Until([] {
        // The service may not exist yet, so a missing instance also means waiting.
        const auto* remote = FirebaseServiceController::TryInstance();
        return remote && remote->IsCompleted();
    });
    data = FirebaseServiceController::Instance().GetChristmasEvent().Parse<ChristmasData>();
    isActiveChristmas = IsActive();
}

bool ChristmasEventConfig::IsActiveDailyNoel() const {
    // A level id that can't be parsed leaves the calendar off.
    const auto gate = core::LevelId::Parse(data.DaillyNoelRW.level);
    return data.DaillyNoelRW.IsOpenNow() && gate && gate->IsPassed();
}

}  // namespace economy
