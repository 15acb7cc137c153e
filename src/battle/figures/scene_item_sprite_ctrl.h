#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/enums.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace tarnholt {

class SceneItemBaseCtrl;
class SheetPlane;
class SpriteRenderer;
class SpriteSheet;

/// A unit's sprite-sheet figure: one quad that steps through baked frames, which is far cheaper than a skeleton. It is
/// the figure of the common infantry.
class SceneItemSpriteCtrl : public Component {
public:
    std::string itemName;
    /// The player's look and the enemy's.
    std::array<const SpriteSheet*, 2> sheets{};
    SheetPlane* renderPlane = nullptr;
    /// Where the death smoke rises.
    GameObject* HeadPoint = nullptr;
    /// A gun that is not baked into the frames, if there is one.
    GameObject* Gun = nullptr;
    SpriteRenderer* shadow = nullptr;

    /// Called once the figure stands under its unit. It starts opaque, unmasked and at its first frame.
    void Init();
    virtual void SetState(Data::State state);
    /// Called before it goes back to its pool.
    void Unload();

    /// 0 times repeats; otherwise the last frame stays. Asking for the playing animation changes nothing.
    void Play(std::string_view name, int playTimes);
    /// -1 restarts the animation.
    void SetFrame(int frame);
    void WearMask(bool on);
    void SetSortingOrder(int order);
    void SetColor(Color color);
    void StartBlink();
    void StopBlink();
    void FadeOut(float seconds);

    /// In the world, for the frame now showing.
    Vec3 GetGunPointPosition() const;
    Vec3 GetHeadPosition() const;

private:
    void OnCreate() override;
    void OnDestroy() override { Unload(); }

    void _PlayDeath();
    Vec3 _ToWorld(Vec2 sheetPoint) const;
    Sequence _Blink();
    Sequence _FadeOut(float seconds);

    Handle<SceneItemBaseCtrl> _parent;
    Routine _fade;
    Routine _blink;
};

}  // namespace tarnholt
