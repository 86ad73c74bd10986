#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"

namespace engine {

class Scene;

/// Points of a parent's rectangle that a child's position can be measured from.
namespace anchor {
inline constexpr Vec2 CENTRE{0, 0}, LEFT{-0.5f, 0}, RIGHT{0.5f, 0}, TOP{0, 0.5f}, BOTTOM{0, -0.5f};
inline constexpr Vec2 TOP_LEFT{-0.5f, 0.5f}, TOP_RIGHT{0.5f, 0.5f};
inline constexpr Vec2 BOTTOM_LEFT{-0.5f, -0.5f}, BOTTOM_RIGHT{0.5f, -0.5f};
}  // namespace anchor

/// Drawing and taps go by layer, then by z (lower is nearer), then by place in the tree (later is nearer).
namespace layer {
inline constexpr int WORLD = 0;
inline constexpr int HUD = 100;
inline constexpr int PANELS = 200;
inline constexpr int OVERLAY = 300;
inline constexpr int LOADING = 800;
inline constexpr int SYSTEM = 900;  ///< what a device would lay over the game: ads, the store's sheet
}  // namespace layer

/// An offset on top of an object's own transform, written by animations so that they never disturb the layout.
struct Pose {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
};

/// A node of the scene tree: a named transform with a rectangle centred on it, components and children.
class Object final : public Entity {
public:
    ~Object() override;

    std::string name;
    Vec2 position;  ///< from the anchor, in the parent's coordinates
    Vec2 scale{1, 1};
    float rotation = 0;  ///< degrees, counter-clockwise
    float z = 0;         ///< adds up down the tree
    Vec2 size;
    Vec2 anchor;
    Pose pose;
    std::optional<int> layer;  ///< inherited when absent
    bool fillsParent = false;  ///< the rectangle is the parent's (the screen's, for a root) instead of `size`

    // These apply to the object and everything below it.
    float alpha = 1;
    bool greyed = false;
    bool clipsChildren = false;  ///< to its rectangle, for drawing and for taps
    bool interactable = true;    ///< when false, controls still swallow taps but do not react
    bool blocksTaps = true;      ///< when false, taps pass through

    Object& At(Vec2 value) { return position = value, *this; }
    Object& At(float x, float y) { return At({x, y}); }
    Object& Sized(Vec2 value) { return size = value, *this; }
    Object& Anchored(Vec2 value) { return anchor = value, *this; }
    Object& Scaled(float value) { return scale = {value, value}, *this; }
    Object& FillParent() { return fillsParent = true, *this; }
    Object& Named(std::string value) { return name = std::move(value), *this; }

    Object& AddChild(std::string childName, Vec2 at = {}, Vec2 childSize = {});
    /// Null for a root.
    Object* Parent() const { return parent; }
    const std::vector<Object*>& Children() const { return children; }
    /// Null when there is none.
    Object* Child(int index) const;
    /// The first descendant of that name, active or not; null when there is none.
    Object* FindChild(std::string_view childName) const;
    bool IsUnder(const Object& ancestor) const;
    /// Null makes it a root of its scene. It becomes the last sibling.
    void SetParent(Object* newParent, bool keepWorldPosition = true);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();
    Scene& GetScene() const;
    /// "Canvas/Panel/close".
    std::string Path() const;

    bool IsActiveSelf() const { return activeSelf; }
    /// Active all the way up.
    bool IsActive() const { return active; }
    /// Deactivating ends the sequences of every component below.
    void SetActive(bool value);

    /// At the end of the frame, with everything below it. Until then handles stay valid, but searches skip it.
    void Destroy();
    /// After that much game time.
    void Destroy(float seconds);
    void DestroyChildren();
    bool IsDoomed() const { return doomed; }

    Vec2 Size() const;
    Affine LocalTransform() const;
    Affine WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().offset; }
    void SetWorldPosition(Vec2 world);
    Rect WorldRect() const;
    /// A world point as the position that a centre-anchored child would need.
    Vec2 ToLocal(Vec2 world) const;

    template <class T, class... Args>
    T& Add(Args&&... arguments) {
        auto* component = new T(std::forward<Args>(arguments)...);
        Attach(std::unique_ptr<Component>(component));
        return *component;
    }

    /// The first component that is a `T` (a class or an interface); null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    /// Here or below, active or not.
    template <class T>
    T* GetInChildren() const {
        if (T* found = Get<T>()) return found;
        for (const Object* child : children) {
            if (T* found = child->GetInChildren<T>()) return found;
        }
        return nullptr;
    }

    /// Here and below in tree order, active or not.
    template <class T>
    std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        if (T* found = Get<T>()) all.push_back(found);
        for (const Object* child : children) {
            for (T* found : child->GetAllInChildren<T>()) all.push_back(found);
        }
        return all;
    }

    /// Here or above.
    template <class T>
    T* GetInParents() const {
        if (T* found = Get<T>()) return found;
        return parent ? parent->GetInParents<T>() : nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Scene;
    friend class World;

    Object(std::string name, Object* parent, Scene* scene);

    void Attach(std::unique_ptr<Component> component);
    void RefreshActive();
    void SetDoomed(bool value);
    std::vector<Object*>& Siblings() const;

    Object* parent;
    Scene* scene;                   ///< of a root only
    std::vector<Object*> children;  ///< owned
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool active = true;
    bool doomed = false;
};

/// Shows or hides what a handle points at; a handle to nothing is skipped.
void SetActive(const Ref<Object>& object, bool active);

template <class T>
requires std::is_base_of_v<Component, T>
void SetActive(const Ref<T>& component, bool active) {
    if (component) component->GetObject().SetActive(active);
}

}  // namespace engine
