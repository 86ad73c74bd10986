#pragma once

#include <string>
#include <vector>

#include "core/config/items_data.h"
#include "core/service.h"
#include "level/collaborators.h"

namespace economy {

/// A switch and the dates between which it counts; the end is exclusive.
struct DecemberWindow {
    bool Open = false;
    std::string timeStart = "2024/12/01";
    std::string timeEnd = "2024/12/31";

    bool IsOpenNow() const;
    void Describe(engine::json::Fields& field);
};

/// When the December calendar runs, and the level that unlocks it.
struct DallyNoelReward : DecemberWindow {
    std::string level = "1_8";

    void Describe(engine::json::Fields& field);
};

/// The gift of one day.
using DaillyNoelItem = core::CookingReward;

/// "Christmas_data".
struct ChristmasData {
    DecemberWindow ChrismasDataUI{.Open = true};
    DallyNoelReward DaillyNoelRW;
    /// From the first of the month.
    std::vector<DaillyNoelItem> DaillyNoelItemRewards;

    void Describe(engine::json::Fields& field);
};

/// Holds the December record. It is read once in a run, after the remote fetch; until then December is off.
class ChristmasEventConfig : public core::Service<ChristmasEventConfig, core::LaterCopy::DestroysItself>,
                             public level::SeasonalDecor {
public:
    const ChristmasData& ChrismasData() const { return data; }
    /// Whether this run wears the December look, as decided when the record was read.
    bool IsActiveChristmas() const override { return isActiveChristmas; }
    bool IsActive() const { return data.ChrismasDataUI.IsOpenNow(); }
    bool IsActiveDailyNoel() const;

private:
    void OnRegister() override;
    engine::Sequence IELoad();

    ChristmasData data;
    bool isActiveChristmas = false;
};

}  // namespace economy
