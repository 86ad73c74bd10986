#pragma once

#include "economy/notices/notice_views.h"
#include "ui/panel.h"

namespace economy {

/// Congratulates the player on a new player level and pays rubies for it.
class LevelUpPanelController : public ui::Panel {
public:
    static LevelUpPanelController& Spawn(int level, int rewards, engine::Object& parent);

    void OnClickClaim();

private:
    void Init(int level, int rubies);
    void Continue();

    LevelUpView view;
    int rewards = 0;
};

}  // namespace economy
