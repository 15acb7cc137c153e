#pragma once

#include <string>
#include <vector>

#include "core/definitions/scene_item_data.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace tarnholt {

class ParticleItemCtrl;
class SceneItemAttackHelperCtrl;
class SceneItemRenderHelperCtrl;
class SceneItemSpecialHelperCtrl;
class SceneItemUIHelperCtrl;
class SceneItemWalkHelperCtrl;
class UnitLine;

/// One thing on the battlefield: a soldier, a vehicle, a building, a boss, or an item such as a mine or a gas cloud.
///
/// A unit comes from its side's pool, is set up by SetData, and goes back by Unload. It keeps its statistics and its
/// place among the trenches, takes damage, and drives its five parts. Hold one by Handle: its slot will be used again.
class SceneItemBaseCtrl : public Component {
public:
    static constexpr int NO_TRENCH_USER = -1;
    static constexpr int NO_TRENCH_ENEMY = 999;

    /// Raised once, when the unit dies in a running battle.
    Signal<> OnItemKilledEvent;
    Signal<> OnItemMovedEvent;

    SceneItemRenderHelperCtrl* RenderHelper = nullptr;
    SceneItemUIHelperCtrl* UIHelper = nullptr;
    SceneItemWalkHelperCtrl* WalkHelper = nullptr;
    SceneItemAttackHelperCtrl* AttackHelper = nullptr;
    SceneItemSpecialHelperCtrl* SpecialHelper = nullptr;

    const Data::SceneItemData* itemData = nullptr;
    /// Changed only by SetPosition.
    float currentPositionX = 0;
    int healthPoints = 0;
    /// The damage of one hit.
    int hitPoints = 0;
    float attackRange = 0;
    /// When an opponent last chose this unit for not having been shot at lately.
    double lastAimedTime = 0;
    bool isEnemy = false;
    bool isBoss = false;
    bool isDestroyed = false;
    /// Dead, but still on the field.
    bool waitingToUnload = false;
    /// A unit neither walks nor attacks before its entry is over.
    bool finishedEntry = false;
    /// Until then the unit can be neither targeted nor caught in a blast.
    bool initialShieldEnded = false;
    bool isMaskActivated = false;
    bool isInTrench = false;
    bool guardPositionReached = false;
    bool isTrenchOpenForMultiplayer = false;
    bool leftVisibleOnScreen = false;
    bool rightVisibleOnScreen = false;
    bool isVisibleOnScreen = false;
    /// Whether the figure's container is shown, set only by `ShowFigure`. The visibility detectors, which look every
    /// frame, read it here rather than in the container, an object of its own.
    bool figureShown = true;
    /// The trench that it is in, or passed last.
    int currentTrenchIndex = NO_TRENCH_USER;
    int itemLevel = 0;
    /// Grows with every direct hit that the unit deals; the enemy AI reads it.
    int cruelness = 0;
    /// From -1 to 1; varies the walking speed.
    float randomParameter = 0;
    double killedTime = 0;
    double initialShieldDeactivationTime = 0;
    std::string instanceId;
    std::string deadSound;
    /// Where the smoke rises when the body disappears. The figure sets it.
    Handle<GameObject> DeadStateParticleInstantiatePosition;

    /// For the pool that makes the unit.
    void SetPoolSlot(UnitLine& line, int slot);
    /// Sets up an active unit. An empty id draws a new one. An unknown item is a ContentError.
    void SetData(int itemId, std::string newInstanceId, bool enemy, Vec3 position);
    int GetItemLevel() const;
    /// Takes that level's full health, damage and range.
    void SetLevel(int level);
    int FullHealth() const { return _fullHealth; }
    void InitEntry();

    bool IsLive() const { return !waitingToUnload && Object().IsActiveSelf(); }
    int ItemId() const { return itemData->itemId; }
    bool SitsInTrench(int trenchIndex) const { return isInTrench && currentTrenchIndex == trenchIndex; }
    /// Which way it walks and shoots along x: 1 or -1.
    float Facing() const { return isEnemy ? -1.f : 1.f; }
    void SetPosition(Vec3 position);
    Vec3 GetPosition() const { return _currentPosition; }
    float GetPositionX() const { return currentPositionX; }
    void ActivateMask(bool on);
    /// Shows or hides the figure's container.
    void ShowFigure(bool shown);

    /// Only a live unit dies, so none dies twice.
    void Kill();
    /// Leaves the field at once, without dying.
    void Unload();

    /// A direct hit, which a mask or a shield may stop or weaken.
    void OnReceiveHit(SceneItemBaseCtrl& attacker);
    void OnReceiveHit(float amount);
    /// The attack's sound, and its effects at the muzzle; these end with the unit's death.
    void PlayAttackEffects(float angle);
    /// The same where a shot lands.
    void PlayAttackEffects(float angle, Vec3 point);

    /// Leaves the trench.
    void OpenTrench();
    void OnUserUnitReachedTrench(int trenchIndex);
    void OnEnemyUnitReachedTrench(int trenchIndex);
    void OpenCurrentTrenchAndTriggerWalk();
    float GetEnemyWaitTime() const;

    /// A walker that does not run and hit holds a post behind its side's front trench.
    bool IsGuard() const { return itemData->isWalkable && !itemData->runAndHit; }
    void OnUnitReachedGuardPosition();
    void OnOccuppiedNewTrench();
    void OnOccuppiedNewTrenchEnemy();
    /// True when the post has moved, which it only does forward.
    bool AssignNewGuardDistance();
    bool AssignNewGuardDistanceEnemy();

private:
    void Update() override;

    void _ResetState();
    void _SetUpWalking();
    Sequence _InitEntry();
    void _UnloadWhenDue();
    void _LeaveLine();
    void OnUnitKilled();
    void _ReportVersusDeath() const;
    void _ShowDamage(int damage);
    void _ShowBlood() const;
    void _EndAttackEffects();
    Sequence _OnEnemyUnitReachedTrench();
    bool _MoveGuardPost(int trenchIndex, float facing);

    Vec3 _currentPosition{};
    int _fullHealth = 0;
    int _targetGuardTrench = -1;
    std::vector<Handle<ParticleItemCtrl>> _attackFxs;
    UnitLine* _line = nullptr;
    int _slot = 0;
};

}  // namespace tarnholt
