#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"

namespace tarnholt {

struct AudioClip;
class AudioSource;
class SceneItemBaseCtrl;

/// The part of a unit that walks it from waypoint to waypoint. It decides at each trench whether the unit passes, stops
/// it at its guard post, and ends the battle when the unit has walked to the far end.
class SceneItemWalkHelperCtrl : public Component {
public:
    std::function<void(int trenchIndex)> OnReachedTrench;
    std::function<void()> OnReachedGuardPosition;
    bool walkStarted = false;
    float guardPositionX = 0;

    void SetParent(SceneItemBaseCtrl& unit);
    void Init();
    void Unload() { StopWalkSound(); }

    /// Refused during the unit's entry and while it reloads.
    void StartWalk();
    /// The same, but an order that would be refused is kept until it can be obeyed.
    void StartWalkWhenReady();
    void StopWalk();
    void StartWalkSound();
    void StopWalkSound();

    /// One frame; the unit calls it.
    void Advance();

private:
    bool _CanWalk() const;
    std::optional<int> _NextPointIndex() const;
    Vec3 _TargetAt(int pointIndex) const;
    void _OnEndOfPath();
    bool _Step();
    void _OnArrived();
    bool _PassesTrench(int trenchIndex) const;
    void _PassTrench(int trenchIndex);
    bool _IsWalkSoundPlaying() const;
    void _PlantTimeBomb();

    SceneItemBaseCtrl* _parent = nullptr;
    Handle<AudioSource> walkSound;
    const AudioClip* _walkClip = nullptr;
    float _speed = 0;
    Vec3 _targetPosition{};
    /// What was merely put down at the end of the path, or beyond it, decides no battle.
    bool _hasWalked = false;
    bool _isWalkPending = false;
};

}  // namespace tarnholt
