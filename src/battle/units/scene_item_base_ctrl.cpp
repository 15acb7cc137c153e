/*
 * Takes a pooled unit from set-up through its frame updates to death and removal. SetData looks up
 * the definition, wipes what an earlier use left behind, loads the level's statistics, places the
 * unit and then attaches the helpers. From then on Update advances the walk, attack and special
 * helpers. Kill ends that: it sets waitingToUnload, after which Update only waits until the body
 * is due to go. SetPosition keeps the unit's entry in its line current, and both Kill and Unload
 * take that entry out.
 */
#include "battle/units/scene_item_base_ctrl.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "battle/controller/scene_controller.h"
#include "battle/pools/unit_line.h"
#include "battle/units/scene_item_attack_helper_ctrl.h"
#include "battle/units/scene_item_render_helper_ctrl.h"
#include "battle/units/scene_item_special_helper_ctrl.h"
#include "battle/units/scene_item_ui_helper_ctrl.h"
#include "battle/units/scene_item_walk_helper_ctrl.h"
#include "core/definitions/items.h"
#include "core/store/local_store.h"
#include "core/utils/item_rules.h"
#include "core/utils/text.h"
#include "engine/base/content_error.h"
#include "engine/base/prefetch.h"
#include "engine/base/random.h"

namespace tarnholt {

namespace {

namespace Id = Data::SceneItemIDs;

constexpr int NO_BOSS = -1;
constexpr double BODY_LINGER_TIME = 3.5;
constexpr float BODY_FADE_TIME = 2;
constexpr float DEATH_SMOKE_TIME = 1.5f;
// Vehicles get no smoke either, but _UnloadWhenDue checks for them separately.
constexpr std::array LEAVE_WITHOUT_SMOKE{Id::GAS, Id::ARTILLERY, Id::AIRCRAFT, Id::MONEY_BONUS_ITEM, Id::GENERATOR};

/// The enemy's upgrades follow the wins in the first location, wherever the battle is.
int EnemyLevel(const Data::SceneItemData& item) {
    const int wins = LocalStore::instance->GetWins(Data::LocationType::LOCATION_1);
    const Data::UnitLevelItemData* best = nullptr;
    int bestWins = 0;
    for (const auto& [levelId, requiredWins] : item.npcUnitUpgrades) {
        // Keeps the upgrade with the highest requirement already met, whatever order the entries
        // come in. With requirements of 0, 5 and 10 and 7 wins, the one for 5 is chosen. Among
        // equal requirements the first stays, and an id without a definition is passed over.
        if (requiredWins > wins || (best && requiredWins <= bestWins)) continue;
        if (const auto* level = Items::instance->GetUnitLevelItemById(levelId)) {
            best = level;
            bestWins = requiredWins;
        }
    }
    return best ? best->level : 0;
}

}  // namespace

// The unit keeps a pointer to the line, so the line has to outlive it.
void SceneItemBaseCtrl::SetPoolSlot(UnitLine& line, int slot) {
    _line = &line;
    _slot = slot;
}

void SceneItemBaseCtrl::SetData(int itemId, std::string newInstanceId, bool enemy, Vec3 position) {
    const Data::SceneItemData* definition = Items::instance->GetSceneItemById(itemId);
    if (!definition) {
        // Leaves the field before throwing, so that a failed set-up does not keep an active unit
        // with stale data in the line.
        Unload();
        throw ContentError(fmt::format("There is no scene item {}", itemId));
    }
    itemData = definition;
    instanceId = newInstanceId.empty() ? SceneController::instance->GetUnusedInstanceId() : std::move(newInstanceId);
    isEnemy = enemy;
    isBoss = Utils::GetBossItemFromUnit(itemId) != NO_BOSS;
    // The reset reads itemData and isEnemy, and the level depends on isBoss as well, so all three
    // are assigned first. The reset also clears waitingToUnload, without which SetPosition would
    // not enter the unit in its line.
    _ResetState();
    SetLevel(GetItemLevel());
    SetPosition(position);

    RenderHelper->SetParent(*this);
    UIHelper->SetParent(*this);
    if (itemId == Id::SPY_GIRL) RenderHelper->Blink();
    _SetUpWalking();
    AttackHelper->SetParent(*this);
    if (itemData->specialItemTime > 0) SpecialHelper->SetParent(*this);
    // Comes last because attaching the render helper puts the figure into its idle state, which
    // would otherwise replace the entry state.
    if (!finishedEntry) InitEntry();
}

void SceneItemBaseCtrl::_ResetState() {
    // An entry or trench wait still running from an earlier use would otherwise act on the new
    // unit, for instance by ending its entry too soon.
    StopAllSequences();
    OnItemKilledEvent.Clear();
    OnItemMovedEvent.Clear();
    _attackFxs.clear();
    DeadStateParticleInstantiatePosition = RenderHelper->RenderContainer;

    isDestroyed = waitingToUnload = false;
    isInTrench = guardPositionReached = isTrenchOpenForMultiplayer = false;
    leftVisibleOnScreen = rightVisibleOnScreen = isVisibleOnScreen = false;
    isMaskActivated = false;
    cruelness = 0;
    lastAimedTime = killedTime = 0;
    currentTrenchIndex = isEnemy ? NO_TRENCH_ENEMY : NO_TRENCH_USER;
    // Walking speed affects the battle, so it is drawn from the rules' stream. The death sound
    // uses the cosmetic stream and leaves the rules' sequence undisturbed.
    randomParameter = Random::Rules().Float(-1, 1);
    deadSound = Random::Cosmetic().Pick(Utils::Split(itemData->deadSound, ','));

    finishedEntry = itemData->entryTime <= 0;
    // Enemies start without the initial shield. A player's unit keeps it until Update sees the
    // deactivation time reached.
    initialShieldEnded = isEnemy;
    initialShieldDeactivationTime = Time::Now() + itemData->initialShieldTime;
}

int SceneItemBaseCtrl::GetItemLevel() const {
    if (isBoss) return LocalStore::instance->GetBossLevel(Utils::GetBossItemFromUnit(ItemId()));
    return isEnemy ? EnemyLevel(*itemData) : LocalStore::instance->GetItemLevel(ItemId());
}

void SceneItemBaseCtrl::SetLevel(int level) {
    const auto valueOf = [&](Data::StatType stat) { return Utils::GetLevelItemValue(*itemData, level, isBoss, stat); };
    itemLevel = level;
    // Setting a level also refills health, so damage already taken is forgotten.
    healthPoints = _fullHealth = ToInt(valueOf(Data::StatType::HEALTH));
    hitPoints = ToInt(valueOf(Data::StatType::DAMAGE));
    attackRange = valueOf(Data::StatType::RANGE);
}

void SceneItemBaseCtrl::InitEntry() { StartSequence(_InitEntry()); }

Sequence SceneItemBaseCtrl::_InitEntry() {
    RenderHelper->SetState(Data::State::ENTRY);
    co_await Seconds(itemData->entryTime);
    finishedEntry = true;
}

void SceneItemBaseCtrl::SetPosition(Vec3 position) {
    _currentPosition = position;
    currentPositionX = position.x;
    Object().position = position;
    // A dying unit can still be moved, but it is not put back into the line that Kill took it out
    // of.
    if (_line && IsLive()) _line->Place({position.x, _slot, this});
    OnItemMovedEvent.Raise();
}

void SceneItemBaseCtrl::ActivateMask(bool on) {
    isMaskActivated = on;
    RenderHelper->WearMask(on);
}

void SceneItemBaseCtrl::ShowFigure(bool shown) {
    figureShown = shown;
    RenderHelper->RenderContainer->SetActive(shown);
}

void SceneItemBaseCtrl::Update() {
    if (waitingToUnload) {
        _UnloadWhenDue();
        return;
    }
    if (!initialShieldEnded) initialShieldEnded = Time::Now() >= initialShieldDeactivationTime;

    // Each helper is an object of its own: in a big battle, waiting for them one after another took longer than their
    // work.
    Prefetch(WalkHelper);
    Prefetch(AttackHelper);
    Prefetch(SpecialHelper);
    WalkHelper->Advance();
    // Asked again after the walk, so that a unit which died or left the field in that step does
    // not attack.
    if (IsLive()) AttackHelper->Advance();
    SpecialHelper->Advance();
}

void SceneItemBaseCtrl::Kill() {
    if (!IsLive()) return;
    healthPoints = 0;
    cruelness = 0;
    WalkHelper->StopWalk();
    RenderHelper->SetState(Data::State::DESTROYED);
    UIHelper->OnUnitKilled();
    isDestroyed = true;
    killedTime = Time::Now();
    // From here on IsLive is false, so a listener of the kill event that calls Kill again returns
    // at once.
    waitingToUnload = true;
    _LeaveLine();
    OnUnitKilled();
}

void SceneItemBaseCtrl::OnUnitKilled() {
    SceneController& scene = *SceneController::instance;
    if (!scene.warStarted) return;

    scene.OnUnitKilled(this);
    // Spent gas, a departed aircraft and a collected supply drop die too, but they are no losses.
    if (!isEnemy && itemData->healthPoints != 0) ++scene.deathCount;
    _EndAttackEffects();
    OnItemKilledEvent.Raise();
    if (scene.isOnMultiplayerMode) _ReportVersusDeath();
    if (isBoss && scene.IsBossFight()) scene.Victory();
    RenderHelper->FadeOut(BODY_FADE_TIME);
}

void SceneItemBaseCtrl::_ReportVersusDeath() const {
    SceneController& scene = *SceneController::instance;
    (isEnemy ? scene.killedUnits : scene.diedUnits).push_back(instanceId);
    if (isEnemy) scene.Versus().EmitUnitKilled(instanceId);
}

void SceneItemBaseCtrl::_UnloadWhenDue() {
    // An ordinary vehicle goes in the first update after the clock has moved on. Gas and
    // everything else stay longer: killed at 10, they go once the time is past 13.5. Without
    // destroyAfterKill the body is not removed here at all.
    const double delay = itemData->isVehicle && ItemId() != Id::GAS ? 0 : BODY_LINGER_TIME;
    if (!itemData->destroyAfterKill || Time::Now() - killedTime <= delay) return;

    // The point belongs to the figure, which the unloading takes away.
    if (DeadStateParticleInstantiatePosition && !itemData->isVehicle &&
        std::ranges::count(LEAVE_WITHOUT_SMOKE, ItemId()) == 0) {
        const Vec3 point = DeadStateParticleInstantiatePosition->WorldPosition();
        SceneController::instance->ShowParticle("DeadStateParticleSystem", point, 0, DEATH_SMOKE_TIME);
    }
    Unload();
    // Unload has already deactivated the object, so clearing the flag does not make IsLive true
    // again.
    waitingToUnload = false;
}

void SceneItemBaseCtrl::Unload() {
    Object().SetActive(false);
    // A killed unit has left its line already, so Remove is called a second time for the same
    // slot.
    _LeaveLine();
    RenderHelper->Unload();
    UIHelper->Unload();
    WalkHelper->Unload();
    SpecialHelper->Unload();
}

void SceneItemBaseCtrl::_LeaveLine() {
    if (_line) _line->Remove(_slot);
}

}  // namespace tarnholt
