#pragma once

#include "menu/levels/level_board_view.h"

namespace menu {

/// One star step of the selected level, with what winning it brings.
class SubLevelBtnController {
public:
    explicit SubLevelBtnController(StarStepView view) : view(std::move(view)) {}

    void Init(bool isActive, bool isKey, bool isgem) const {
        view.earned->SetActive(isActive);
        for (const auto& star : view.stars) star->picture = StarPicture(isActive);
        view.key->SetActive(isKey);
        view.gem->SetActive(isgem);
    }

private:
    StarStepView view;
};

}  // namespace menu
