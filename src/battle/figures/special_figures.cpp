/*
 * Turns the states of units with special figures into animation triggers, emitter settings or
 * orders to a gunner. A crewed weapon waits CREW_DELAY, adds its gunner as a separate unit and
 * keeps a handle to him. Until he arrives that handle is empty, and states meant for him are
 * dropped. The two crewed weapons link deaths in opposite directions: the field gun is marked
 * destroyed when its gunner dies, while the machine gun's death kills its gunner.
 */
#include "battle/figures/special_figures.h"

#include "battle/controller/scene_controller.h"
#include "battle/figures/figure_armature.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_render_helper_ctrl.h"
#include "core/item_ids.h"
#include "engine/animation/particle_emitter.h"

namespace tarnholt {
namespace {

/// Less than one step of the depth order: it only settles which of the two is drawn first.
constexpr float BEHIND_WEAPON = 0.0005f;

void Emit(ParticleEmitter& emitter, float speed, float lifetime) {
    emitter.Object().SetActive(true);
    emitter.Play();
    emitter.SetStartSpeed(speed);
    emitter.SetStartLifetime(lifetime);
}

// An empty handle covers both the wait for the gunner and a failed placement; the live check keeps
// a dead gunner from being animated again.
void PassOn(Data::State state, const Handle<SceneItemBaseCtrl>& crewman) {
    if (crewman && crewman->IsLive()) crewman->RenderHelper->SetState(state);
}

}  // namespace

void AircraftPrefabCtrl::SetState(Data::State state) {
    if (state == Data::State::IDLE) _FireTrigger("idle");
    if (state == Data::State::WALK) _FireTrigger("walk");
    if (state == Data::State::ATTACK) _FireTrigger("attack");
}

void GasPrefabCtrl::Init() {
    // Both emitters stay off until the first attack, when Emit activates them.
    ParticleLeft->Object().SetActive(false);
    ParticleRight->Object().SetActive(false);
    SceneItemPrefabCtrl::Init();
    Armature->Play("Idle");
}

void GasPrefabCtrl::SetState(Data::State state) {
    if (!_parent) return;
    _currentState = state;
    if (state == Data::State::ATTACK) {
        const float speed = _parent->itemData->splashAttackRadiusSpeed;
        // The negative speed sends this cloud the opposite way; both sides share one lifetime, so
        // they spread evenly.
        Emit(*ParticleLeft, -speed, _parent->attackRange / 2);
        Emit(*ParticleRight, speed, _parent->attackRange / 2);
    } else {
        // The emitters stay active here; a zero start lifetime is what stops new particles from
        // showing.
        ParticleLeft->SetStartLifetime(0);
        ParticleRight->SetStartLifetime(0);
    }
}

void MoneyBonusItemPrefabCtrl::Init() {
    SceneItemPrefabCtrl::Init();
    _FireTrigger("idle");
    if (_parent) moneyBonusItemTapPoint = SceneController::instance->Hud().CreateMoneyBonusItemTapPoint(*_parent);
}

void MoneyBonusItemPrefabCtrl::SetState(Data::State state) {
    _currentState = state;
    if (state == Data::State::DESTROYED) _FireTrigger("destroyed");
    if (state == Data::State::ATTACK) _FireTrigger("attack");
}

// OnDestroy calls this as well, so it can run twice. Emptying the handle leaves the second run
// nothing to destroy.
void MoneyBonusItemPrefabCtrl::Unload() {
    if (moneyBonusItemTapPoint) moneyBonusItemTapPoint->Destroy();
    moneyBonusItemTapPoint = nullptr;
}

Handle<SceneItemBaseCtrl> CrewedPrefabCtrl::_AddCrewman(std::string_view point) const {
    const Vec3 ground = Armature->BonePosition(Armature->GetRig().FindPoint(point));
    // The gunner shares the weapon's sorting order, set below, so this small offset in z is what
    // separates the two.
    const Vec3 post{ground.x, ground.y + FIGURE_GROUND_DEPTH, _parent->GetPosition().z + BEHIND_WEAPON};
    SceneItemBaseCtrl* crewman =
        SceneController::instance->AddSceneItem(Data::SceneItemIDs::ARTILLERY_CONTROLLER, {}, true, post);
    // The empty handle tells the calling sequence to stop before it connects any event.
    if (!crewman) return {};
    crewman->RenderHelper->sortingOrder = _parent->RenderHelper->sortingOrder;
    crewman->RenderHelper->SetSortingOrder();
    return crewman;
}

void ArtilleryPrefabCtrl::Init() {
    _artilleryController = nullptr;
    SceneItemPrefabCtrl::Init();
}

void ArtilleryPrefabCtrl::SetState(Data::State state) {
    if (!_parent) return;
    SceneItemPrefabCtrl::SetState(state);
    // Other states stay with the gun, so its gunner is not animated by them.
    if (state == Data::State::IDLE || state == Data::State::ATTACK) PassOn(state, _artilleryController);
}

// Init does not start this sequence, unlike the machine gun's; it is public so that other code
// can.
Sequence ArtilleryPrefabCtrl::_InstantiateArtilleryController() {
    co_await Seconds(CREW_DELAY);
    _artilleryController = _AddCrewman("ArtilleryControllerPosition");
    if (!_artilleryController) co_return;
    _artilleryController->OnItemKilledEvent.Connect(_parent.Get(), [gun = _parent] { gun->isDestroyed = true; });
}

void SackMGGuyPrefabCtrl::Init() {
    _sackMGGuyController = nullptr;
    SceneItemPrefabCtrl::Init();
    // The unit runs the sequence, because a figure is deactivated while it is out of view.
    if (_parent) _parent->StartSequence(_InstantiateSackMGGuyController());
}

void SackMGGuyPrefabCtrl::SetState(Data::State state) {
    if (!_parent) return;
    SceneItemPrefabCtrl::SetState(state);
    PassOn(state, _sackMGGuyController);
}

Sequence SackMGGuyPrefabCtrl::_InstantiateSackMGGuyController() {
    co_await Seconds(CREW_DELAY);
    // The weapon can die during the wait, and would otherwise get a gunner after its death.
    if (!_parent->IsLive()) co_return;
    _sackMGGuyController = _AddCrewman("SackMGGuyControllerPosition");
    if (!_sackMGGuyController) co_return;
    // The handler holds its own copy of the handle, so it still reaches this gunner after Init has
    // emptied the field.
    _parent->OnItemKilledEvent.Connect(_sackMGGuyController.Get(), [gunner = _sackMGGuyController] { gunner->Kill(); });
}

}  // namespace tarnholt
