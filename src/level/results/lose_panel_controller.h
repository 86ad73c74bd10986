#pragma once

#include "level/results/result_panel.h"
#include "level/results/result_views.h"

namespace level {

/// The result of a lost level: what was missed, what it cost in the orange harvest, and the ways to another try or
/// back to the home screen.
class LosePanelController : public ResultPanel {
public:
    /// `objectiveProgress` is the finished text, such as "12/15".
    virtual void Init(const std::string& objectiveProgress, bool isConditionViolate);
    virtual void OnClickReplay();
    void OnClickUpgrade();
    void OnHide() override { OnClickUpgrade(); }

protected:
    /// Takes the energy for another try and starts leaving. With none to take, it offers some and returns false.
    bool PayForReplay();

private:
    engine::Sequence IEReveal();
    engine::Sequence IEWater();
    void CheckBoxRewardEnable() const;
    static void CheckCountLevelLose();

    LoseView view;
};

}  // namespace level
