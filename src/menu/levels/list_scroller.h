#pragma once

#include "engine/scroll_view.h"

namespace menu {

/// Glides the list on its object to a place: fast while far away, and never slower than `minSpeed`. A drag ends it.
class ListScroller : public engine::Component {
public:
    explicit ListScroller(float minSpeed) : minSpeed(minSpeed) {}

    void ScrollTo(float offset);
    bool IsScrolling() const { return isScrollDirty; }

private:
    void OnUpdate() override;
    void OnDisable() override { isScrollDirty = false; }

    float minSpeed;
    float targetScrollValue = 0;
    bool isScrollDirty = false;
};

}  // namespace menu
