#pragma once

#include "core/definitions/projectile_item_data.h"
#include "engine/scene/component.h"

namespace tarnholt {

namespace Data {
struct SceneItemData;
}
class SceneItemBaseCtrl;

/// A pooled shell, grenade, rocket or bomb. It waits its entry time, flies on a parabola to its target and explodes
/// there, then lingers unseen while its trails fade.
class ProjectileCtrl : public Component {
public:
    // Set by the template; any of them may be null.
    /// Shown during the flight, and turned along it.
    GameObject* sprite = nullptr;
    /// Disabled at the landing.
    Component* animator = nullptr;
    /// Shown during the flight.
    GameObject* Particles = nullptr;
    /// Shown from the launch on.
    GameObject* SmokeTrailParticle = nullptr;
    /// Trails, which are enabled shortly after the launch.
    Component* SmokeTrail = nullptr;
    Component* SmokeTrailSmall = nullptr;

    const Data::ProjectileItemData* projectileItem = nullptr;
    bool projectileStarted = false;
    Handle<SceneItemBaseCtrl> parent;
    Vec3 target{};
    Vec3 startPosition{};
    double timeOfArrival = 0;

    void SetData(const Data::ProjectileItemData& record, SceneItemBaseCtrl& shooter, Vec3 aim);
    /// With no shooter it is only for show.
    void SetData(const Data::ProjectileItemData& record, Vec3 launchPoint, Vec3 aim);

private:
    void Update() override;
    Sequence _WaitAndFire();
    void _Launch();
    Vec3 _PointAt(float x) const;
    void _TurnAlong(Vec3 step);
    void OnArrived();
    void _RestThrower() const;
    void _ShowInFlight(bool shown);
    void _EnableTrails(bool enabled);
    bool _IsShooterOnField() const;

    /// What it was fired with, for when it outlasts its shooter.
    const Data::SceneItemData* _weapon = nullptr;
    int _hitPoints = 0;
};

}  // namespace tarnholt
