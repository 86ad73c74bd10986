#pragma once

#include "menu/levels/level_button.h"

namespace menu {

/// One row of a level list: up to three levels, and in the last row the key box after them.
template <class Button, class Box>
class LevelRow : public engine::Component {
public:
    void Init(int chapter, int firstLevel, int count, bool isLastContainer) {
        for (int slot = 0; slot < count; ++slot) {
            const int level = firstLevel + slot;
            engine::Object& place = AddRowSlot(GetObject(), slot, Button::NAME_PREFIX + std::to_string(level));
            place.Add<Button>().Init(chapter, level);
        }
        if (isLastContainer) AddRowSlot(GetObject(), count, Box::NAME).template Add<Box>(chapter);
    }
};

using LevelBtnContainer = LevelRow<LevelBtnController, class KeyBoxBtnController>;
using EventLevelBtnContainer = LevelRow<EventLevelBtnController, class EventLevelBoxController>;

}  // namespace menu
