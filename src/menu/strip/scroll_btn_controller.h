#pragma once

#include "engine/scroll_view.h"

namespace menu {

/// For a pair of arrow buttons that send a list to either end.
class ScrollBtnController : public engine::Component {
public:
    explicit ScrollBtnController(engine::ScrollView& list) : scrollRect(list) {}

    void OnLeftScroll() { ScrollBy(-1); }
    void OnRightScroll() { ScrollBy(1); }

private:
    void ScrollBy(float share);

    engine::Ref<engine::ScrollView> scrollRect;
};

}  // namespace menu
