// Owns an object of a C library.
#pragma once

#include <memory>

namespace quorbix {

template <auto release> struct Releaser {
    void operator()(auto* object) const { release(object); }
};

template <typename Object, auto release> using Handle = std::unique_ptr<Object, Releaser<release>>;

} // namespace quorbix
