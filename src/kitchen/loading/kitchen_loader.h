#pragma once

#include "engine/scenes.h"
#include "kitchen/loading/kitchen_record.h"

namespace kitchen {

/// The root of a loaded kitchen. It knows the file that it came from, and finds its parts by name.
class Kitchen : public engine::Component {
public:
    explicit Kitchen(KitchenRecord record) : record(std::move(record)) {}

    const KitchenRecord& Record() const { return record; }

    /// The component of that class on the named object ("toast_1", "jam_holder"), or for a group's tap area on its
    /// group, shown or not. Null when there is none.
    template <class T>
    T* Find(std::string_view name) const {
        const engine::Object* object = GetObject().FindChild(name);
        return object ? object->GetInParents<T>() : nullptr;
    }

private:
    KitchenRecord record;
};

struct KitchenOptions {
    bool isTut = false;          ///< the level waits for `GameController::ManualStartGameLoop`
    bool holdsIceCream = false;  ///< no automatic ice cream until the tutorial allows it
};

/// Builds a whole level scene, for the level that `LevelDataController` holds, from assets/kitchens/<sceneName>.json.
Kitchen& LoadKitchen(engine::Scene& scene, const std::string& sceneName, KitchenOptions options = {});
/// The same from a record that `ParseKitchen` gave.
Kitchen& BuildKitchenScene(engine::Scene& scene, KitchenRecord record, KitchenOptions options = {});

/// Registers a scene for each file in assets/kitchens/.
void RegisterKitchenScenes();

}  // namespace kitchen
