#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tarnholt {

class Armature;

namespace Data {
struct SceneItemData;
}

/// The animated figure of a unit or a truck in the menus: it idles, runs and attacks at random. It fills its parent's
/// rectangle, and stands on the middle of its lower edge, as large as fits. See UIController::GetArmatureUIPrefabById.
class ArmatureUIPrefabCtrl : public Component {
public:
    static ArmatureUIPrefabCtrl& Build(GameObject& root, int itemId, const std::string& figure);

    int itemId = -1;
    Armature* Figure = nullptr;
    std::vector<std::string> animations;

    /// Paints the truck's panel in the player's colour.
    void RefreshSkin();
    void Play();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _StopAttackFX(); }
    void Arrange() override;

    Sequence _Play();
    Sequence _AttackLoop();
    void _StartAttackLoop();
    void _StopAttackLoop() { _attackLoopRoutine.Stop(); }
    void _PlayAttackFX(const Data::SceneItemData& unit);
    void _ShowEffect(const std::string& name, Vec2 at);
    void _FireProjectile(int projectileId, Vec2 from);
    void _StopAttackFX();

    /// Scales world units to the canvas; the rest is below it.
    GameObject* _stand = nullptr;
    GameObject* _shadow = nullptr;
    /// Effects are shown here, and not on the battlefield, to share the figure's size and its layer.
    GameObject* _effects = nullptr;
    Rect _bounds;
    Routine _attackLoopRoutine;
    Routine _playRoutine;
};

}  // namespace tarnholt
