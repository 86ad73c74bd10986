/*
 * Keeps the scene tree: what owns what, what is active or doomed, and where things lie. Activity
 * and doom are stored in each object and pushed down when they change, while transforms and sizes
 * are worked out on demand by climbing the parents. Siblings picks the list that holds an object,
 * so moving and reordering go through it.
 */
#include "engine/object.h"

#include "engine/log.h"
#include "engine/scenes.h"
#include "engine/world.h"

namespace engine {

Object::Object(std::string name, Object* parent, Scene* scene)
    : name(std::move(name)), parent(parent), scene(scene), active(!parent || parent->active) {
    doomed = parent && parent->doomed;
    Siblings().push_back(this);
}

Object::~Object() {
    EndLife();
    for (const auto& component : components) component->EndLife();
    for (Object* child : children) delete child;
}

Object& Object::AddChild(std::string childName, Vec2 at, Vec2 childSize) {
    return (new Object(std::move(childName), this, nullptr))->At(at).Sized(childSize);
}

Object* Object::Child(int index) const {
    return index >= 0 && index < std::ssize(children) ? children[index] : nullptr;
}

Object* Object::FindChild(std::string_view childName) const {
    for (Object* child : children) {
        // Doom is passed down, so a search that starts in a doomed object must not skip, or it
        // would find nothing.
        if (child->doomed && !doomed) continue;
        if (child->name == childName) return child;
        if (Object* found = child->FindChild(childName)) return found;
    }
    return nullptr;
}

bool Object::IsUnder(const Object& ancestor) const {
    return parent && (parent == &ancestor || parent->IsUnder(ancestor));
}

void Object::SetParent(Object* newParent, bool keepWorldPosition) {
    if (newParent && (newParent == this || newParent->IsUnder(*this))) {
        return log::Error("{} cannot be put under itself", Path());
    }
    const Vec2 world = WorldPosition();
    // The scene is read while the old parent still leads to it; without a new parent, Siblings
    // needs it to find the roots.
    scene = &GetScene();
    std::erase(Siblings(), this);
    const bool sharedParentsFate = parent && parent->doomed;
    parent = newParent;
    Siblings().push_back(this);
    // An object doomed along with its parent takes the state of the new one and so can be saved,
    // while one destroyed by itself under a living parent stays doomed.
    if (sharedParentsFate || !doomed) SetDoomed(parent && parent->doomed);
    if (keepWorldPosition) SetWorldPosition(world);
    RefreshActive();
}

std::vector<Object*>& Object::Siblings() const {
    return parent ? parent->children : scene->roots;
}

int Object::SiblingIndex() const {
    return int(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts places among the others, since the object is already out. With three
    // siblings, BringToFront passes 3, which is clamped to 2, the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, int(siblings.size())), this);
}

void Object::BringToFront() {
    SetSiblingIndex(int(Siblings().size()));
}

Scene& Object::GetScene() const {
    return parent ? parent->GetScene() : *scene;
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void Object::SetActive(bool value) {
    activeSelf = value;
    RefreshActive();
}

void Object::RefreshActive() {
    if (active == (activeSelf && (!parent || parent->active))) return;

    // The whole subtree changes first, so that no handler meets a child in the old state.
    std::vector<Component*> affected;
    const auto flip = [&affected](const auto& self, Object& object, bool value) -> void {
        object.active = value;
        for (const auto& component : object.components) {
            if (!value) component->StopAllSequences();
            affected.push_back(component.get());
        }
        for (Object* child : object.children) {
            // A child switched off by itself is inactive before and after, and so is what lies
            // below it.
            if (child->activeSelf) self(self, *child, value);
        }
    };
    flip(flip, *this, !active);
    for (Component* component : affected) component->RefreshRunning();
}

void Object::Destroy() {
    SetDoomed(true);
    World::Current().QueueDestruction(*this);
}

void Object::Destroy(float seconds) {
    Tweener(*this).After(seconds, [this] { Destroy(); });
}

void Object::DestroyChildren() {
    for (Object* child : children) child->Destroy();
}

void Object::SetDoomed(bool value) {
    doomed = value;
    for (Object* child : children) child->SetDoomed(value);
}

Vec2 Object::Size() const {
    if (!fillsParent) return size;
    return parent ? parent->Size() : Screen().Size();
}

Affine Object::LocalTransform() const {
    Vec2 origin = position + pose.position;
    // The anchor is a share of the parent's size: {0.5, 0} in a parent 200 wide starts 100 right
    // of its centre, so a position of -20 ends at 80.
    if (anchor != Vec2{}) origin += anchor * (parent ? parent->Size() : Screen().Size());
    return Affine::Of(origin, rotation + pose.rotation, scale * pose.scale);
}

Affine Object::WorldTransform() const {
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

void Object::SetWorldPosition(Vec2 world) {
    const auto toParent = parent ? parent->WorldTransform().Inverse() : Affine{};
    // What the anchor and the pose add is taken off again: if they add 80 and the target is 100 in
    // the parent, the position becomes 20. A parent that cannot be inverted leaves it unchanged.
    if (toParent) position = (*toParent)(world) - (LocalTransform().offset - position);
}

Rect Object::WorldRect() const {
    return WorldTransform().Bounds(Rect::Around({}, Size()));
}

Vec2 Object::ToLocal(Vec2 world) const {
    const auto inverse = WorldTransform().Inverse();
    return inverse ? (*inverse)(world) : Vec2{};
}

void Object::Attach(std::unique_ptr<Component> owned) {
    // The reference is to the component, not to its slot, so it holds even if OnCreate adds
    // components and the list grows.
    Component& component = *components.emplace_back(std::move(owned));
    component.object = this;
    World::Current().Register(component);
    Contain([&component] { component.OnCreate(); });
    component.created = true;
    component.RefreshRunning();
}

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace engine
