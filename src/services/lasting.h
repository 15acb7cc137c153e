#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_manager.h"

namespace tarnholt {

/// Lets its object, with everything below it, survive scene loads.
class Lasting : public Component {
    void OnCreate() override { SceneManager::instance->KeepAcrossScenes(Object()); }
};

/// Makes the component its class's instance for the whole run. False, with nothing changed, for a second copy.
template <typename T>
bool BecomeLastingInstance(T& component) {
    if (T::instance && T::instance.Get() != &component) return false;
    T::instance = &component;
    SceneManager::instance->KeepAcrossScenes(component.Object());
    return true;
}

}  // namespace tarnholt
