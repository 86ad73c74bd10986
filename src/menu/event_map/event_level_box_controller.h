#pragma once

#include "menu/levels/level_board_view.h"

namespace menu {

/// The box that closes a stage of an event map: it opens once when full, and previews its reward until then.
class EventLevelBoxController : public engine::Component {
public:
    static constexpr const char* NAME = "event_box";

    explicit EventLevelBoxController(int chapter) : chapter(chapter) {}

    void OnClickBox();

private:
    void OnCreate() override;
    void ShowPreview();

    int chapter;
    KeyBoxView view;
    bool isFull = false;
    bool hasClickOpenBox = false;
};

}  // namespace menu
