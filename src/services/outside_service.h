#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

/// The base of each interface to a service outside the game. The newest implementation is the one in use. Unless a call
/// says otherwise it belongs to the main thread, and so do its callbacks; none comes after the service is destroyed.
template <typename Interface>
class OutsideService : public Component {
public:
    static inline Handle<Interface> instance;

protected:
    void OnCreate() override { instance = static_cast<Interface*>(this); }
};

}  // namespace tarnholt
