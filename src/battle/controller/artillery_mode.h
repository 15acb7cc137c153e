#pragma once

#include "engine/base/geometry.h"
#include "engine/base/handle.h"

namespace tarnholt {

class SceneItemBaseCtrl;

/// Keeps track of the officer who directs the artillery. The mode follows him, and ends when he dies or leaves.
class ArtilleryMode : public Tracked {
public:
    /// Replaces an earlier officer.
    void Start(SceneItemBaseCtrl& officer);
    void Stop();

    bool IsOn() const;
    /// Where the officer stands, or last stood.
    Vec3 position() const { return _position; }

private:
    Handle<SceneItemBaseCtrl> _officer;
    Vec3 _position{};
};

}  // namespace tarnholt
