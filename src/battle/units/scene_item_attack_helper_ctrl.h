#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace tarnholt {

class SceneItemBaseCtrl;

/// The part of a unit that fights. An ordinary unit fires in bursts at what it finds ahead of it; gas, mines, grenades,
/// artillery strikes and aircraft each have a way of their own.
class SceneItemAttackHelperCtrl : public Component {
public:
    /// What this frame's timers allow.
    bool canAttack = true;
    bool isAttacking = false;
    /// A reload follows every shot, and a cooldown every burst.
    bool onReload = false;
    bool onAttack = false;
    bool onCooldown = false;
    float reloadTimer = 0;
    float attackTimer = 0;
    float cooldownTimer = 0;

    void SetParent(SceneItemBaseCtrl& unit);
    void Init();
    /// Breaks off whatever a special weapon has begun.
    void Unload();
    /// One frame; the unit calls it.
    void Advance();

    void Attack(std::span<SceneItemBaseCtrl* const> targets, bool isSplash);
    /// The opponents alone, unless `includeAllUnits`.
    std::vector<SceneItemBaseCtrl*> _GetOpponentsOnRadius(Vec3 point, float radius, bool includeAllUnits) const;
    void DoSplashAttackOnPoint(Vec3 point, float radius, bool includeAllUnits);
    void OnArrivedProjectile(Vec3 point);
    /// The blast of a mine or a time bomb.
    void ExplosionAtPosition(Vec3 point);

    /// One frame of a building that attacks in cycles on a clock of its own, with no regard to targets.
    void UpdateAttackForEnemyArtillery();
    /// Ends the building's present cycle.
    void ResetAttackForBuilding();

private:
    /// How an aircraft sweeps the ground. Its aim starts `lead` behind it and advances over `length`.
    struct AirRun {
        float lead;
        float length;
        /// Seconds from its last shot until it is gone.
        float leaveTime;
    };
    static constexpr AirRun STRAFING_RUN{.lead = 2, .length = 4, .leaveTime = 2};
    static constexpr AirRun BOMBING_RUN{.lead = 2, .length = 8, .leaveTime = 3};

    void _CheckAttackConditions();
    void UpdateAttackForUnit();
    void _Engage(std::span<SceneItemBaseCtrl* const> targets, bool isSplash);
    void _FireProjectile(std::span<SceneItemBaseCtrl* const> targets);
    void _Hit(std::span<SceneItemBaseCtrl* const> targets, bool isSplash);
    float _AimAt(std::span<SceneItemBaseCtrl* const> targets);

    bool _TakeShot();
    void UpdateAttackForTriggerItems();
    void UpdateAttackForGas();
    void UpdateAttackForGranade();
    Sequence _DoAttackForGranade();
    void AttackForGranade(Vec3 point);

    bool _IsRunDue() const;
    bool _HasShotsLeft() const;
    Wait _StartDelay() const;
    void _OpenFire();
    Sequence _Fire();
    Sequence _DoAttackForBuilding();
    void UpdateAttackForUserArtillery();
    Sequence _DoAttackForUserArtillery();
    void AttackForUserArtillery(Vec3 point);
    void UpdateAttackForAircraft();
    void AttackForAircraft(Vec3 point);
    void UpdateAttackForBomber();
    void AttackForBomber(Vec3 point);
    Sequence _DoAirRun(AirRun run);
    Vec3 _NextAirAim();

    SceneItemBaseCtrl* _parent = nullptr;
    float _attackRange = 1;

    // A unit is only ever one kind of special weapon, so the kinds share their state.
    Routine _weaponSequence;
    bool _isAttackStarted = false;
    double _attackStartTime = 0;
    double _lastHitTime = 0;
    float _radius = 0;
    int _attackCycle = 0;
    Vec3 _airAim{};
    float _airAimStep = 0;
};

}  // namespace tarnholt
