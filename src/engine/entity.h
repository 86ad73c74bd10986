#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

using Action = std::function<void()>;

/// Anything that handles, tweens and subscriptions can be tied to: objects and components.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    /// Expires when the entity is gone.
    std::weak_ptr<const void> Life() const { return life; }

    /// Wraps a callback so that it does nothing once this entity is gone. Whatever is handed to something that may
    /// outlive the entity (an ad, the store, the network, another panel) goes through here.
    template <class Callback>
    auto Guarded(Callback callback) const {
        return [alive = Life(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (!alive.expired()) callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

protected:
    void EndLife() { life.reset(); }

private:
    std::shared_ptr<const void> life = std::make_shared<char>();
};

/// Abandons the running handler; the world logs it as an error and the frame goes on.
[[noreturn]] void ThrowMissing(const std::type_info& type);

/// A weak handle to an object, a component or an interface that a component implements. It reads as null once its
/// target is gone; using it then is a logged error, never a dangling pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : pointer(target) {
        if (target) life = dynamic_cast<const Entity&>(*target).Life();
    }
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return life.expired() ? nullptr : pointer; }
    explicit operator bool() const { return !life.expired(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (life.expired()) ThrowMissing(typeid(T*));
        return pointer;
    }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* pointer = nullptr;
    std::weak_ptr<const void> life;
};

}  // namespace engine
