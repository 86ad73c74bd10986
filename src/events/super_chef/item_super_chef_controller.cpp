/*
 * Maps ranks to reward tiers and fills one row of the ranking. OnCreate builds the row and passes
 * taps on its chest to onChest; InitItem may then be called again and again, as it sets everything
 * that depends on the entry.
 */
#include "events/super_chef/item_super_chef_controller.h"

#include "engine/string_tools.h"
#include "events/super_chef/data_super_chef_list_name.h"
#include "events/super_chef/super_chef_controller.h"

namespace events {

using namespace engine::literals;

namespace {

constexpr int SINGLE_RANK_TIERS = 5;
constexpr int MEDALS = 3;
constexpr int PLAYER_AVATAR = 5;
constexpr std::size_t NAME_LETTERS = 11;

// Cuts decoded characters rather than bytes, so a letter of several bytes is not split.
std::string Shortened(const std::string& name) {
    return engine::EncodeUtf8(engine::DecodeUtf8(name).substr(0, NAME_LETTERS));
}

}  // namespace

int TierOf(int rank) {
    // Ranks count from 0: 0 to 4 give tiers 0 to 4, 5 to 49 give tier 5, and 50 onwards give tier
    // 6.
    return rank < SuperChefController::REWARDED_RANKS ? std::min(rank, SINGLE_RANK_TIERS) : SINGLE_RANK_TIERS + 1;
}

int ItemSuperChefController::GetAvatarSprite(int avatarId) {
    constexpr int IDS[]{1, 2, 3, 40, 50, 60, 70};
    const auto found = std::ranges::find(IDS, avatarId);
    // Pictures are numbered from 1 by position, so id 40 gives 4; an unknown id falls back to 1.
    return found == std::end(IDS) ? 1 : int(found - IDS) + 1;
}

void ItemSuperChefController::OnCreate() {
    view = BuildRankRow(GetObject());
    view.chest->onClick.Connect(*this, [this] { onChest(view.chest->GetObject()); });
}

void ItemSuperChefController::InitItem(const std::string& name, int rank, int avaID, int point) {
    const bool isPlayer = name == DataSuperChefNameUserFake::PLAYER;
    // ShowRank leaves this value alone, so the chest's tier and the climb still go by the place
    // set here.
    rankTemp = rank;
    view.SetIsPlayer(isPlayer);
    view.medal->picture = CHEF_LOOK.Art(fmt::format("medal_{}", std::min(rank, MEDALS)));
    // Rank 0 gets the grandest box, the next two a lesser one each, and all from rank 3 on share
    // the fourth.
    view.chest->icon->picture = BoxPicture(GRANDEST_BOX - std::min(rank, MEDALS));
    SetActive(view.chest, rank < SuperChefController::REWARDED_RANKS);
    view.avaListImg->picture =
        CHEF_LOOK.Art(fmt::format("avatar_{}", isPlayer ? PLAYER_AVATAR : GetAvatarSprite(avaID)));
    view.txtName->Set(isPlayer ? "chef_you"_tr : Shortened(name));
    view.txtPoint->Set(point);
    ShowRank(rank);
}

}  // namespace events
