/*
 * Pairs each Build function, which is given an existing object, with a plain struct of handles to
 * the parts that other code fills and listens to. The setters are const because they change the
 * objects behind the handles, not the struct.
 */
#pragma once

#include "events/common/event_views.h"

namespace events {

inline constexpr EventLook CHEF_LOOK{
    "chef", "event_icons/super_chef", ui::Tone::Blue, {"icons/dish", "icons/trophy", "events/boxes/open_3"}};

struct RankRowView {
    Ref<engine::Box> bgRank;
    Ref<engine::Image> medal, avaListImg;
    Ref<engine::Text> txtRank, txtName, txtPoint;
    Ref<ui::KitButton> chest;

    /// The player's row stands out from the rivals'.
    void SetIsPlayer(bool isPlayer) const;
};

RankRowView BuildRankRow(Object& row);

struct RankingView {
    EventFrame frame;
    Ref<engine::ScrollView> contentSpawn;
    Ref<Object> pinnedRow;
    Ref<engine::Button> btnReward;
    // One bubble serves the whole ranking, so it is moved to a chest through PointTooltipAt.
    PrizeBubble toolTips;

    /// Puts the tooltip beside a row's chest.
    void PointTooltipAt(const Object& chest) const;
};

RankingView BuildRankingView(Object& root);

struct ChefNoticeView {
    Ref<engine::Button> play, close;
};

ChefNoticeView BuildChefNotice(Object& root);

}  // namespace events
