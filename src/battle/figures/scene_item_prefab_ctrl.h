#pragma once

#include <string_view>
#include <vector>

#include "core/enums.h"
#include "engine/scene/component.h"

namespace tarnholt {

class Armature;
class SceneItemBaseCtrl;
class SpriteRenderer;

/// A unit's skeletal figure: it turns the unit's states into clips, and leaves a wreck or a body. Figures are pooled
/// by name, so Init must undo whatever the last unit did to it.
class SceneItemPrefabCtrl : public Component {
public:
    tarnholt::Armature* Armature = nullptr;
    /// The wreck, if the figure leaves one.
    SpriteRenderer* DestroyedStateSprite = nullptr;
    /// Shown while the unit lives.
    std::vector<GameObject*> ExtraObjects;
    /// Shown when the unit's definition asks for one.
    GameObject* shadow = nullptr;
    /// Moves to where the body comes to rest.
    GameObject* DeadStateParticleInstantiatePosition = nullptr;
    /// Bones of the armature; NO_BONE where the figure has none.
    int Mask = -1;
    int Gun = -1;
    int GunPoint = -1;
    int skin = -1;

    /// Called once the figure stands under its unit.
    virtual void Init();
    virtual void SetState(Data::State state);
    /// Called before it goes back to its pool.
    virtual void Unload() {}

    void WearMask(bool on);
    void SetSortingOrder(int order);
    void SetGunTarget(const GameObject& target);
    /// 0 is the player's look, 1 the enemy's.
    void ChangeSprites(int index);
    void RefreshSkin();

    /// The muzzle in the world; the figure's origin when it has none.
    Vec3 GetGunPointPosition() const;

protected:
    /// Plays the clip of that name, as often as the clip itself says.
    void _FireTrigger(std::string_view trigger);

    Handle<SceneItemBaseCtrl> _parent;
    Data::State _currentState = Data::State::IDLE;

private:
    void _PlayState(Data::State state);
    /// A machine turns into its wreck from one frame to the next, behind a harmless explosion.
    void _CoverWreck();
    void _PlayDeath();
};

}  // namespace tarnholt
