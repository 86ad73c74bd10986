#pragma once

#include "ui/panel.h"

namespace events {

/// Announces the ranking event to a player who is a few levels short of it.
class SuperChefNotiTut : public ui::Panel {
public:
    void OnClickOpenChooseLevel();
    void OnClickClose();

private:
    void OnCreate() override;
};

}  // namespace events
