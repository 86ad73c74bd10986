#pragma once

#include <memory>

namespace platform {

template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* handle) const {
        Release(handle);
    }
};

/// Owns an object of a C library: `Handle<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

}  // namespace platform
