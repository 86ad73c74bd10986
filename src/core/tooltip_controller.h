#pragma once

#include "core/config/level_data.h"
#include "engine/graphics.h"

namespace core {

const char* IconOf(ObjectiveKind kind);
const char* IconOf(LimitKind kind);
/// Empty for no condition.
const char* IconOf(ConditionKind kind);

/// A bubble just above its object that explains something, until the next press anywhere.
class TooltipController : public engine::Component {
public:
    /// `description` is what `OnClickNormalTip` shows.
    explicit TooltipController(engine::Caption description = {}) : description(std::move(description)) {}

    void OnClickNormalTip();
    /// These three explain the current level's next try.
    void OnClickObjectiveTips();
    void OnClickLimitTips();
    void OnClickConditionTips();

private:
    void OnCreate() override;
    void OnDisable() override { tipPanel->SetActive(false); }
    void ShowTip(engine::Caption text, const std::string& picture, engine::Caption amount = {});

    engine::Caption description;
    engine::Ref<engine::Object> tipPanel;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> amountText, descriptionText;
};

}  // namespace core
