/*
 * Drives a sprite-sheet figure by passing states on to its SheetPlane as named animations. Init
 * must come first for each unit, since it picks the sheet for the unit's side and clears what the
 * last one left. Colour has one path, SetColor, which the blink and the fade both write to over
 * time. Those two run as sequences on the scene controller and use this object, so Unload has to
 * stop them before the figure is pooled or destroyed.
 */
#include "battle/figures/scene_item_sprite_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "battle/figures/figure_armature.h"
#include "battle/figures/sheets/sheet_plane.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "engine/base/random.h"

namespace tarnholt {
namespace {

constexpr float BLINK_STEP_TIME = 0.05f;
constexpr float BLINK_ALPHAS[] = {1, 0.8f, 0.6f, 0.4f, 0.2f, 0.4f, 0.6f, 0.8f};
constexpr int FADE_STEPS = 20;

}  // namespace

void SceneItemSpriteCtrl::Init() {
    _parent = Object().GetInParent<SceneItemBaseCtrl>();
    // The condition serves as the index: 0 is the player's sheet, also for a figure without a
    // unit, and 1 the enemy's. The sheet is set before SetState, because Play looks its animations
    // up in it.
    renderPlane->SetSheet(*sheets[_parent && _parent->isEnemy]);
    if (shadow) shadow->Object().SetActive(!_parent || _parent->itemData->renderData.showShadow);
    SetColor(WHITE);
    WearMask(false);
    SetState(Data::State::IDLE);
    if (_parent) _parent->DeadStateParticleInstantiatePosition = HeadPoint;
}

void SceneItemSpriteCtrl::SetState(Data::State state) {
    // A separate gun is hidden for walking and death and shown in the other states, so leaving
    // WALK brings it back.
    if (Gun) Gun->SetActive(state != Data::State::DESTROYED && state != Data::State::WALK);
    switch (state) {
        case Data::State::ENTRY: return Play("Entry", SheetPlane::REPEAT);
        case Data::State::IDLE: return Play("Idle", SheetPlane::REPEAT);
        case Data::State::WALK: return Play("Run", SheetPlane::REPEAT);
        case Data::State::ATTACK: return Play("Attack", 1);
        case Data::State::DESTROYED: return _PlayDeath();
        // There is no animation for it; whatever was playing goes on.
        case Data::State::SHAKE: return;
    }
}

void SceneItemSpriteCtrl::Unload() {
    _fade.Stop();
    StopBlink();
}

void SceneItemSpriteCtrl::Play(std::string_view name, int playTimes) {
    const SpriteGroup& group = renderPlane->Sheet().spriteGroup;
    const SpriteSet* set = group.Find(name);
    // A sheet may hold just one of the two falls, so each stands in for the other. If neither is
    // there, or another name is unknown, the current animation plays on.
    if (!set && name == FALL_ANIMATIONS[0]) set = group.Find(FALL_ANIMATIONS[1]);
    if (!set && name == FALL_ANIMATIONS[1]) set = group.Find(FALL_ANIMATIONS[0]);
    if (set) renderPlane->Play(*set, playTimes);
}

void SceneItemSpriteCtrl::SetFrame(int frame) { renderPlane->SetFrame(frame); }

void SceneItemSpriteCtrl::WearMask(bool on) { renderPlane->showsMask = on; }

void SceneItemSpriteCtrl::SetSortingOrder(int order) { Object().position.z = DepthOfOrder(order); }

void SceneItemSpriteCtrl::SetColor(Color color) {
    renderPlane->color = color;
    // The shadow takes only the alpha, so it fades with the figure but keeps its own colour.
    if (shadow) shadow->color.a = color.a;
}

// The controller runs the blink and the fade, because a figure is deactivated while it is out of view.
void SceneItemSpriteCtrl::StartBlink() {
    StopBlink();
    _blink = SceneController::instance->StartSequence(_Blink());
}

void SceneItemSpriteCtrl::StopBlink() { _blink.Stop(); }

void SceneItemSpriteCtrl::FadeOut(float seconds) {
    // A blink left running would keep writing its own alphas over those of the fade.
    Unload();
    _fade = SceneController::instance->StartSequence(_FadeOut(seconds));
}

Vec3 SceneItemSpriteCtrl::GetGunPointPosition() const {
    return _ToWorld(renderPlane->CurrentSet().gunPointPositions[renderPlane->CurrentFrame()]);
}

Vec3 SceneItemSpriteCtrl::GetHeadPosition() const {
    return _ToWorld(renderPlane->CurrentSet().headPositions[renderPlane->CurrentFrame()]);
}

void SceneItemSpriteCtrl::OnCreate() { Play("Run", SheetPlane::REPEAT); }

void SceneItemSpriteCtrl::_PlayDeath() {
    WearMask(false);
    const bool bossFight = SceneController::instance && SceneController::instance->IsBossFight();
    // In a boss fight the fall is fixed to the first one; elsewhere it is picked at random.
    Play(bossFight ? FALL_ANIMATIONS[0] : Random::Cosmetic().Pick(FALL_ANIMATIONS), 1);
    // The smoke rises once the body has come to rest.
    HeadPoint->MoveTo(renderPlane->CurrentSet().headPositions.back());
}

Vec3 SceneItemSpriteCtrl::_ToWorld(Vec2 sheetPoint) const {
    // The plane's transform places the point, but the depth is the figure's own, as set by
    // SetSortingOrder.
    return {renderPlane->Object().LocalToWorld().Apply(sheetPoint), Object().WorldPosition().z};
}

Sequence SceneItemSpriteCtrl::_Blink() {
    // Never ends by itself. Eight steps of 0.05 seconds make a cycle of 0.4 seconds, with the
    // lowest alpha, 0.2, at the fifth step.
    for (size_t step = 0;; ++step) {
        SetColor(WHITE.WithAlpha(BLINK_ALPHAS[step % std::size(BLINK_ALPHAS)]));
        co_await Seconds(BLINK_STEP_TIME);
    }
}

Sequence SceneItemSpriteCtrl::_FadeOut(float seconds) {
    // Waits before each step: a fade of 2 seconds drops to 0.95 after 0.1 seconds and reaches 0
    // exactly at the end.
    for (int left = FADE_STEPS - 1; left >= 0; --left) {
        co_await Seconds(seconds / FADE_STEPS);
        SetColor(WHITE.WithAlpha(static_cast<float>(left) / FADE_STEPS));
    }
}

}  // namespace tarnholt
