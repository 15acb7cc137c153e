/*
 * Turns a unit's state into skeletal clips and switches the objects around them. SetState swaps
 * the living extras for the wreck, then _PlayState picks the clip and hands a death on to
 * _PlayDeath. Init has to run on each reuse from the pool: it looks up the unit above the figure
 * and takes back what a death changed. _currentState carries the last state between calls, so that
 * the wreck's explosion belongs to the change into DESTROYED and not to a repeat of it.
 */
#include "battle/figures/scene_item_prefab_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "battle/figures/figure_armature.h"
#include "battle/figures/sprite_changer_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "core/item_ids.h"
#include "core/store/local_store.h"
#include "engine/base/random.h"

namespace tarnholt {
namespace {

/// Seconds of blending into a clip. A shot has none, so that the muzzle is in place when its flash appears.
constexpr float MOVE_FADE = 0.15f;
constexpr float FALL_FADE = 0.08f;
/// World units, across or tall.
constexpr float LARGE_MACHINE = 1.25f;

bool IsTower(const SceneItemBaseCtrl& unit) {
    return unit.ItemId() == Data::SceneItemIDs::MG_TOWER || unit.ItemId() == Data::SceneItemIDs::SNIPER_TOWER;
}

}  // namespace

void SceneItemPrefabCtrl::Init() {
    _parent = Object().GetInParent<SceneItemBaseCtrl>();
    // A death hides the gun and, for a tower, switches the armature off. Both are turned back on
    // here, before Idle starts.
    Armature->Stop();
    Armature->SetEnabled(true);
    Armature->SetBoneVisible(Gun, true);
    Armature->SetBoneTurn(Gun, 0);
    WearMask(false);
    // A figure without a unit has no definition to ask, so it keeps its shadow.
    if (shadow) shadow->SetActive(!_parent || _parent->itemData->renderData.showShadow);
    // Also overwrites a DESTROYED left in _currentState by the last unit, without which the next
    // death would show no explosion.
    SetState(Data::State::IDLE);
    RefreshSkin();
}

void SceneItemPrefabCtrl::SetState(Data::State state) {
    const bool destroyed = state == Data::State::DESTROYED;
    // Compared before _currentState is overwritten; the other way round, the change into DESTROYED
    // could not be seen.
    if (destroyed && _currentState != state) _CoverWreck();
    _currentState = state;
    if (DestroyedStateSprite) DestroyedStateSprite->Object().SetActive(destroyed);
    for (GameObject* extra : ExtraObjects) extra->SetActive(!destroyed);
    _PlayState(state);
    if (_parent && DeadStateParticleInstantiatePosition) {
        _parent->DeadStateParticleInstantiatePosition = DeadStateParticleInstantiatePosition;
    }
}

void SceneItemPrefabCtrl::WearMask(bool on) { Armature->SetBoneVisible(Mask, on); }

void SceneItemPrefabCtrl::SetSortingOrder(int order) { Object().position.z = DepthOfOrder(order); }

void SceneItemPrefabCtrl::SetGunTarget(const GameObject& target) { Armature->AimBone(Gun, target.WorldPosition()); }

// An index outside ARMIES leaves the armature's look as it is, but the sprite changers below the
// figure still receive it.
void SceneItemPrefabCtrl::ChangeSprites(int index) {
    if (index >= 0 && index < std::ssize(ARMIES)) Armature->SetLook(ARMIES[index]);
    for (auto* changer : Object().GetAllInChildren<SpriteChangerCtrl>()) changer->ChangeSprite(index);
}

void SceneItemPrefabCtrl::RefreshSkin() {
    if (skin == NO_BONE || !SceneController::instance) return;
    const Data::SkinColor selected = LocalStore::instance->GetSelectedSkin();
    Armature->SetBoneTint(skin, SceneController::instance->Screens().GetSkinColor(selected));
}

Vec3 SceneItemPrefabCtrl::GetGunPointPosition() const {
    return GunPoint == NO_BONE ? Object().WorldPosition() : Armature->BonePosition(GunPoint);
}

void SceneItemPrefabCtrl::_FireTrigger(std::string_view trigger) { Armature->Play(trigger); }

void SceneItemPrefabCtrl::_PlayState(Data::State state) {
    switch (state) {
        case Data::State::ENTRY: return Armature->Play("Entry", Armature::REPEAT);
        case Data::State::IDLE: return Armature->Play("Idle", Armature::REPEAT, MOVE_FADE);
        case Data::State::WALK: return Armature->Play("Run", Armature::REPEAT, MOVE_FADE);
        case Data::State::SHAKE: return Armature->Play("Shake", Armature::REPEAT, MOVE_FADE);
        case Data::State::ATTACK: return Armature->Play("Attack", 1);
        case Data::State::DESTROYED: return _PlayDeath();
    }
}

void SceneItemPrefabCtrl::_CoverWreck() {
    SceneController* scene = SceneController::instance.Get();
    if (!DestroyedStateSprite || !scene || !scene->warStarted) return;
    // The longer side decides, so a low, wide machine counts as much as a tall one: 0.9 by 1.4
    // units gives 1.4, which is above 1.25 and takes the large burst.
    const Vec2 size = Armature->LocalBounds().Size();
    const float longerSide = std::max(size.x, size.y);
    const char* burst = longerSide > LARGE_MACHINE ? "ExplosionLarge" : "ExplosionMedium";
    scene->ShowParticle(burst, Object().WorldPosition(), 0, -1);
}

void SceneItemPrefabCtrl::_PlayDeath() {
    Armature->SetBoneVisible(Gun, false);
    // A figure with its own Destroy clip loops it as a wreck. One without falls once, in a
    // randomly picked way.
    if (Armature->HasClip("Destroy")) {
        Armature->Play("Destroy", Armature::REPEAT);
    } else {
        Armature->Play(Random::Cosmetic().Pick(FALL_ANIMATIONS), 1, FALL_FADE);
    }
    if (_parent && IsTower(*_parent)) Armature->SetEnabled(false);

    if (!DeadStateParticleInstantiatePosition) return;
    // Comes after Play, because where the body ends up depends on the clip that was picked.
    const int bone = Armature->GetRig().FindPoint(FigurePoint::DEATH_SMOKE);
    DeadStateParticleInstantiatePosition->MoveTo(Armature->FinalBoneToLocal(bone).origin);
}

}  // namespace tarnholt
