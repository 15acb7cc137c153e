/*
 * Shows a unit through a figure borrowed from the scene controller, either a sprite or a prefab.
 * Init returns the previous figure, takes a new one, offsets it at random, turns it to its side's
 * direction and sets it idle. Later calls for state, mask or sorting order go through _WithFigure
 * to whichever figure is present. Position queries fall back to the container when there is none,
 * and Unload gives the figure back.
 */
#include "battle/units/scene_item_render_helper_ctrl.h"

#include <algorithm>

#include "battle/controller/scene_controller.h"
#include "battle/figures/machine_gun_ctrl.h"
#include "battle/figures/scene_item_prefab_ctrl.h"
#include "battle/figures/scene_item_sprite_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "core/item_ids.h"
#include "engine/animation/armature.h"
#include "engine/base/random.h"

namespace tarnholt {

namespace {

namespace Id = Data::SceneItemIDs;

constexpr float RANDOM_X = 0.05f;
/// The sniper and the mortarman keep to one line, a little in front.
constexpr float MARKSMAN_Y = -0.2f;
constexpr float ORDERS_PER_UNIT = 1000;
constexpr float PEER_ORDER_BASE_Y = 0.2f;
constexpr double FADE_DELAY = 8;
/// An infantryman's head ends this far above his origin. Overlays move up by what a figure is taller, within reason.
constexpr float SOLDIER_TOP = 0.35f;
constexpr float MOST_OVERLAY_LIFT = 0.9f;

// Depths from 0 to 0.8 give orders from about 20 to about 820.
int OrderAtDepth(float depth) {
    return ToInt(depth * ORDERS_PER_UNIT + static_cast<float>(SceneItemRenderHelperCtrl::sortingOrderStartIndex));
}

}  // namespace

// Does nothing when there is no figure, so callers need no check of their own. The callable has to
// accept both figure types.
template <typename Call>
void SceneItemRenderHelperCtrl::_WithFigure(Call call) const {
    if (spriteInstance) {
        call(*spriteInstance);
    } else if (prefabInstance) {
        call(*prefabInstance);
    }
}

void SceneItemRenderHelperCtrl::SetParent(SceneItemBaseCtrl& unit) {
    _parent = &unit;
    Init();
}

void SceneItemRenderHelperCtrl::Init() {
    // Has to come first: taking a new figure overwrites the handles, and the old one could then no
    // longer be returned to its pool.
    Unload();
    _parent->ShowFigure(true);
    _TakeFigure();
    _RandomizePosition();
    Flip(_parent->isEnemy);
    SetState(Data::State::IDLE);
}

void SceneItemRenderHelperCtrl::_TakeFigure() {
    const Data::RenderData& look = _parent->itemData->renderData;
    // The sprite wins if both names are given. With neither, the unit has no figure.
    if (!look.prefabSpriteName.empty()) {
        spriteInstance = SceneController::instance->GetSceneItemSpriteByName(look.prefabSpriteName);
    } else if (!look.armaturePrefabName.empty()) {
        prefabInstance = SceneController::instance->GetSceneItemPrefabByName(look.armaturePrefabName);
    }

    _WithFigure([this](auto& figure) {
        // A pooled figure may still carry the transform of its last use. The random offset lies on
        // the container, so the figure itself sits at zero.
        figure.Object().SetParent(*RenderContainer);
        figure.Object().position = {};
        figure.Object().scale = {1, 1};
        figure.Init();
    });
    if (prefabInstance) prefabInstance->ChangeSprites(_parent->isEnemy ? 1 : 0);
    // The search goes through the container's children, so it works only once the figure has been
    // attached.
    if (_parent->ItemId() == Id::MACHINEGUNGUY) _machineGun = RenderContainer->GetInChildren<MachineGunCtrl>();
}

void SceneItemRenderHelperCtrl::Unload() {
    _WithFigure([](auto& figure) { figure.Unload(); });
    if (spriteInstance) SceneController::instance->ReturnSceneItemSprite(spriteInstance.Get());
    if (prefabInstance) SceneController::instance->ReturnSceneItemPrefab(prefabInstance.Get());
    spriteInstance = nullptr;
    prefabInstance = nullptr;
    _machineGun = nullptr;
    // The next figure may be of another height and has to be measured afresh.
    _overlayLift.reset();
    _fade.Stop();
}

void SceneItemRenderHelperCtrl::_RandomizePosition() {
    randomPosX = randomPosY = 0;
    if (_parent->itemData->renderData.randomizePosition) {
        // The rules' stream, because the offset moves the muzzle and with it the time that a shell flies.
        randomPosX = Random::Rules().Float(-RANDOM_X, RANDOM_X);
        randomPosY = Random::Rules().Float(-_randomYPosParameter, _randomYPosParameter);
        const int itemId = _parent->ItemId();
        // The fixed values replace the offset only after both numbers are drawn, so every
        // randomized unit takes the same amount from the rules' stream, whatever its kind.
        if (itemId == Id::SNIPER || itemId == Id::MORTAR_INFANTRY) randomPosY = MARKSMAN_Y;
        if (itemId == Id::MONEY_BONUS_ITEM) randomPosY = 0;
    }
    RenderContainer->position = {randomPosX, randomPosY, 0};
    // The lower a figure stands, the nearer it is drawn: an offset of -0.2 gives a depth of 0.6
    // and an order of about 620, while +0.4 gives about 20.
    sortingOrder = OrderAtDepth(_randomYPosParameter - randomPosY);
    SetSortingOrder();
}

void SceneItemRenderHelperCtrl::SetRandomizedPosition(float x, float y) {
    RenderContainer->position = {x, y, 0};
    // Reads the world position, so the container has to be moved first.
    sortingOrder = OrderAtDepth(PEER_ORDER_BASE_Y - RenderContainer->WorldPosition().y);
    SetSortingOrder();
}

void SceneItemRenderHelperCtrl::SetSortingOrder() {
    _WithFigure([this](auto& figure) { figure.SetSortingOrder(sortingOrder); });
}

// Mirrors the whole unit object, not just the figure, so everything attached to it is mirrored
// too.
void SceneItemRenderHelperCtrl::Flip(bool on) { _parent->Object().scale = {on ? -1 : 1, 1}; }

void SceneItemRenderHelperCtrl::SetState(Data::State state) {
    _currentState = state;
    _WithFigure([state](auto& figure) { figure.SetState(state); });
    if (_machineGun) _machineGun->SetState(state);
}

void SceneItemRenderHelperCtrl::WearMask(bool on) {
    _WithFigure([on](auto& figure) { figure.WearMask(on); });
}

void SceneItemRenderHelperCtrl::Blink() {
    if (spriteInstance) spriteInstance->StartBlink();
}

void SceneItemRenderHelperCtrl::FadeOut(float seconds) {
    _fade.Stop();
    // Unload stops a fade that is still pending, so it cannot start on a figure that the unit
    // takes later. The sprite is looked up when the delay ends, not when the fade is requested.
    _fade = Invoke(FADE_DELAY, [this, seconds] {
        if (spriteInstance) spriteInstance->FadeOut(seconds);
    });
}

void SceneItemRenderHelperCtrl::SetGunTarget(const GameObject& target) {
    if (prefabInstance) prefabInstance->SetGunTarget(target);
}

Vec3 SceneItemRenderHelperCtrl::FigurePosition() const {
    // The container stands in when the unit has no figure.
    const GameObject* object = RenderContainer;
    _WithFigure([&object](auto& figure) { object = &figure.Object(); });
    return object->WorldPosition();
}

Vec3 SceneItemRenderHelperCtrl::GunPosition() const {
    if (spriteInstance) return spriteInstance->GetGunPointPosition();
    return prefabInstance ? prefabInstance->GetGunPointPosition() : FigurePosition();
}

Vec2 SceneItemRenderHelperCtrl::OverlayOffset() {
    if (!_overlayLift) _overlayLift = _MeasureOverlayLift();
    return {RenderContainer->position.x, RenderContainer->position.y + *_overlayLift};
}

float SceneItemRenderHelperCtrl::_MeasureOverlayLift() const {
    Armature* armature = prefabInstance ? prefabInstance->Armature : nullptr;
    // The supply drop begins its clip in the air.
    if (!armature || _parent->ItemId() == Id::MONEY_BONUS_ITEM) return 0;
    // Uses the bounds of the idle clip whatever is playing. A top 0.6 above the container gives a
    // lift of 0.25, one of 0.3 gives 0, and one of 2 is held at 0.9.
    const float top = armature->Object().LocalToWorld().Apply(armature->LocalBounds("Idle")).max.y;
    return std::clamp(top - RenderContainer->WorldPosition().y - SOLDIER_TOP, 0.f, MOST_OVERLAY_LIFT);
}

}  // namespace tarnholt
