#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace tarnholt {

/// A named template: a function that fills a new object and returns its main component (or the object itself).
template <typename T>
struct Prefab {
    std::string name;
    std::function<T&(GameObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }

    /// Makes a copy under `parent`, named after the template.
    T& Instantiate(GameObject& parent, bool active = true) const { return parent.Instantiate(name, build, active); }

    template <typename Base>
    requires std::is_base_of_v<Base, T>
    operator Prefab<Base>() const { return {name, build}; }
};

}  // namespace tarnholt
