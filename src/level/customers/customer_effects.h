#pragma once

#include "engine/object.h"

namespace level {

/// The cold air and the snow around a customer whose patience a pudding holds.
engine::Object& AddFrost(engine::Object& customer, engine::Vec2 at);
/// The gold just paid, rising from the counter. It removes itself.
void ShowPayment(engine::Object& customer, int gold);
/// Where a dish has just reached its order. It removes itself.
void SparkleAt(engine::Object& slot);
/// Over a customer who has given up. It removes itself.
void PuffOfAnger(engine::Object& customer);

}  // namespace level
