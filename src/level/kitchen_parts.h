#pragma once

#include "engine/object.h"

// What level play needs of a kitchen. The kitchen's components implement these, and the level finds them by type.
namespace level {

class Food;

enum class MachineStates { Standby, Working, Completed, Burned };

/// A cooking station, for the second chance, the idle hint and the upgrade sparkles. The sparkle is placed on the
/// station's first child.
class Station {
public:
    virtual ~Station() = default;

    virtual int MachineId() const = 0;
    virtual int FoodId() const = 0;
    virtual MachineStates State() const = 0;
    virtual float TimeRemain() const = 0;
    virtual void BackToWorkingStatus() = 0;
};

/// A serve plate.
class Plate {
public:
    virtual ~Plate() = default;

    virtual int MachineId() const = 0;
    /// The dish that it holds, or last held.
    virtual int FoodId() const = 0;
    /// Null when it is empty.
    virtual Food* ActiveFood() const = 0;
};

/// An ingredient holder that feeds stations.
class Holder {
public:
    virtual ~Holder() = default;

    virtual int IngredientId() const = 0;
};

/// A topping that is added to the dish on a plate.
class Topping {
public:
    virtual ~Topping() = default;

    virtual int IngredientId() const = 0;
};

/// Where dishes go on a double tap.
class Bin {
public:
    virtual ~Bin() = default;

    virtual void TossTrash(int foodId) = 0;
    /// True for the bin that takes the dishes marked `isApplePie`, and only those.
    virtual bool IsApplePieBin() const { return false; }
};

/// The object of the component behind one of the interfaces above.
template <class Part>
engine::Object& ObjectOf(const Part& part) {
    return dynamic_cast<const engine::Component&>(part).GetObject();
}

}  // namespace level
