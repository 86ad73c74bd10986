#pragma once

#include "engine/scenes.h"
#include "engine/world.h"

namespace core {

/// What becomes of a second instance of a service.
enum class LaterCopy { StaysInert, DestroysItself };

/// A single instance that survives scene changes. `Base` lets services of one family share their implementation.
template <class T, LaterCopy laterCopy, class Base = engine::Component>
class Service : public Base, public engine::Single<T> {
protected:
    using Base::Base;

    /// In place of `OnCreate`, for the registered instance only.
    virtual void OnRegister() {}

private:
    void OnCreate() final {
        if (this->IsInstance()) {
            engine::KeepAcrossScenes(this->GetObject());
            OnRegister();
        } else if (laterCopy == LaterCopy::DestroysItself) {
            this->GetObject().Destroy();
        }
    }
};

/// Creates every service of this folder, and registers the "Loading" scene.
void AddCoreServices();

}  // namespace core
