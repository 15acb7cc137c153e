#pragma once

#include <optional>

#include "core/enums.h"
#include "engine/scene/component.h"

namespace tarnholt {

class MachineGunCtrl;
class SceneItemBaseCtrl;
class SceneItemPrefabCtrl;
class SceneItemSpriteCtrl;

/// The part of a unit that shows it. It borrows a figure from the pools, scatters it a little so that a crowd has
/// depth, and passes states, the mask, blinking and fading on to it.
class SceneItemRenderHelperCtrl : public Component {
public:
    static constexpr int sortingOrderStartIndex = 20;

    /// The figure's parent, which carries the random offset.
    GameObject* RenderContainer = nullptr;
    /// At most one of the two is set.
    Handle<SceneItemPrefabCtrl> prefabInstance;
    Handle<SceneItemSpriteCtrl> spriteInstance;
    float randomPosX = 0;
    float randomPosY = 0;
    /// Higher is nearer.
    int sortingOrder = 0;

    void SetParent(SceneItemBaseCtrl& unit);
    void Init();
    void Unload();

    void SetState(Data::State state);
    Data::State GetCurrentState() const { return _currentState; }
    void WearMask(bool on);
    void Flip(bool on);
    /// Only a sprite-sheet figure blinks and fades.
    void Blink();
    void FadeOut(float seconds);

    void SetRandomizedPosition(float x, float y);
    /// Gives the figure the depth of `sortingOrder`.
    void SetSortingOrder();

    bool HasFigure() const { return prefabInstance || spriteInstance; }
    /// Where the figure stands in the world, at its depth.
    Vec3 FigurePosition() const;
    /// The muzzle in the world; the middle of a figure that has none.
    Vec3 GunPosition() const;
    /// Turns the gun of a skeletal figure that has one.
    void SetGunTarget(const GameObject& target);
    /// From the unit's origin to the place that its overlays are measured from.
    Vec2 OverlayOffset();

private:
    static constexpr float _randomYPosParameter = 0.4f;

    void _TakeFigure();
    void _RandomizePosition();
    float _MeasureOverlayLift() const;
    template <typename Call>
    void _WithFigure(Call call) const;

    SceneItemBaseCtrl* _parent = nullptr;
    Data::State _currentState = Data::State::IDLE;
    Handle<MachineGunCtrl> _machineGun;
    /// Measured once, so that the overlays hold still while the figure moves.
    std::optional<float> _overlayLift;
    Routine _fade;
};

}  // namespace tarnholt
