#pragma once

// The one walk of the tree that drawing and hit testing share, so that they always agree. Only the engine includes this.

#include "engine/draw_list.h"
#include "engine/scenes.h"
#include "engine/world.h"

namespace engine {

/// What an object has inherited from those above it, with its own share applied.
struct Placement {
    Affine transform;
    Rect clip;
    float alpha = 1;
    bool greyed = false;
    bool blocksTaps = true;
    int layer = layer::WORLD;
    float z = 0;
};

template <class Visit>
void VisitVisible(const Object& object, Placement place, const Visit& visit) {
    if (!object.IsActive() || object.IsDoomed()) return;
    place.transform = place.transform * object.LocalTransform();
    place.alpha *= object.alpha * object.pose.alpha;
    place.greyed |= object.greyed;
    place.blocksTaps &= object.blocksTaps;
    place.layer = object.layer.value_or(place.layer);
    place.z += object.z;
    visit(object, place);
    if (object.clipsChildren) place.clip = place.clip.Intersection(place.transform.Bounds(Rect::Around({}, object.Size())));
    for (const Object* child : object.Children()) VisitVisible(*child, place, visit);
}

/// Every active object of every scene, in tree order.
template <class Visit>
void VisitVisible(const Visit& visit) {
    const Placement screen{.clip = Screen().Bounds()};
    for (const Scene* scene : GetScenes().Loaded()) {
        for (const Object* root : scene->Roots()) VisitVisible(*root, screen, visit);
    }
}

}  // namespace engine
