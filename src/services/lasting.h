#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

/// Lets a component's object survive scene loads. One that lies below a surviving object stays where it is.
void KeepAcrossScenes(const Component& component);

/// Makes the component its class's instance for the whole run. False, with nothing changed, for a second copy.
template <typename T>
bool BecomeLastingInstance(T& component, Handle<T>& instance) {
    if (instance && instance != &component) return false;
    instance = &component;
    KeepAcrossScenes(component);
    return true;
}

}  // namespace tarnholt
