#pragma once

#include <string>

#include "engine/graphics.h"
#include "engine/particles.h"
#include "level/kitchen_parts.h"

namespace kitchen {

class Machine;

/// How one way of cooking looks and sounds.
struct CookingStyle {
    std::string_view name;
    std::string_view sound;
    std::string_view particle;  ///< that flies from the food; empty for none
    float particleSize;
    float gravity;
    bool steams;

    /// Null for an unknown name.
    static const CookingStyle* Find(std::string_view name);
};

/// Watches a station and dresses what it does: it rumbles and spits while it cooks, glints when it is done, and smokes
/// once the food has burned.
class CookingEffects : public engine::Component {
public:
    /// A station that `tilts` leans over to pour instead of rumbling.
    CookingEffects(Machine& machine, const CookingStyle& style, engine::Vec2 foodAt, bool tilts);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnStateChanged();
    void Move();

    engine::Ref<Machine> machine;
    const CookingStyle& style;
    engine::Vec2 foodAt;
    bool tilts;
    level::MachineStates shown = level::MachineStates::Standby;
    engine::Ref<engine::Particles> spray, steam, smoke, glints;
};

/// The drink rising in one glass, under a stream, while its station pours into it.
class PourEffect : public engine::Component {
public:
    PourEffect(Machine& machine, int spot, std::string drinkPicture, engine::Color color, float spoutHeight);

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<Machine> machine;
    int spot;
    std::string drinkPicture;
    engine::Color color;
    float spoutHeight;  ///< above the centre of the glass
    engine::Ref<engine::Object> pour, stream;
    engine::Ref<engine::Image> drink;
};

}  // namespace kitchen
