#pragma once

#include "level/boosters/booster_view.h"

namespace level {

class CustomerController;

/// The ice cream, which flies by itself to a customer whose patience has fallen below half. Its object is hidden
/// while the item is locked.
class IceCreamItem : public engine::Component {
public:
    explicit IceCreamItem(bool isTut) : isTut(isTut) {}

    /// Spends one on that customer, if the player may and has one.
    bool CanUseIceCreamToCustomer(CustomerController& customer);
    /// While set, no ice cream is used: its tutorial has not explained it yet.
    void SetTut(bool value) { isTut = value; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    engine::Sequence DoIceCreamEffect(engine::Ref<CustomerController> customer);

    TreatView view;
    bool isTut;
};

}  // namespace level
