#pragma once

#include "events/super_chef/super_chef_view.h"

namespace events {

/// The reward tier of a rank: its own for the first five, then one up to 50th place and one for the rest.
int TierOf(int rank);

/// One row of the ranking.
class ItemSuperChefController : public engine::Component {
public:
    /// Its chest was tapped.
    engine::Signal<Object&> onChest;

    void InitItem(const std::string& name, int rank, int avaID, int point);
    /// Changes only the number.
    void ShowRank(int rank) { view.txtRank->Set(rank + 1); }
    int Rank() const { return rankTemp; }

    static int GetAvatarSprite(int avatarId);

private:
    void OnCreate() override;

    RankRowView view;
    int rankTemp = 0;
};

}  // namespace events
