#pragma once

#include "ui/pointing.h"

namespace level {

enum class HandState { TurnOn, TurnOff };

/// The hand that points at something in the kitchen. Its caller decides when and where.
class InstructionController : public engine::Component {
public:
    /// Shows it at a world position, looping "click" or "click_2".
    void Init(engine::Vec2 position, std::string_view animName);
    void TurnOff() { GetObject().SetActive(false); }
    HandState State() const { return GetObject().IsActiveSelf() ? HandState::TurnOn : HandState::TurnOff; }

private:
    void OnCreate() override;

    engine::Ref<ui::Hand> hand;
    engine::Vec2 originScale;
};

}  // namespace level
