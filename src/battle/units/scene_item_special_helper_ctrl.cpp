/*
 * Drives a generator's pay-outs and a time bomb's explosion from one clock, startTime. Advance
 * picks the branch by item id, and runs neither while the game is paused or before the war has
 * started. Both branches wait until specialItemTime has passed since startTime. After that
 * bonusMoneyIsReady holds the generator back until its money is collected, and timeBombExploded
 * lets the bomb's sequence start once.
 */
#include "battle/units/scene_item_special_helper_ctrl.h"

#include "battle/controller/scene_controller.h"
#include "battle/units/scene_item_attack_helper_ctrl.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_render_helper_ctrl.h"
#include "core/item_ids.h"

namespace tarnholt {

namespace {

constexpr Vec3 PAY_OUT_OFFSET{0.5f, 0, 0};
constexpr Vec3 BLAST_SPACING{1, 0, 0};
constexpr double BLAST_INTERVAL = 0.1;

}  // namespace

void SceneItemSpecialHelperCtrl::SetParent(SceneItemBaseCtrl& unit) {
    _parent = &unit;
    Init();
}

void SceneItemSpecialHelperCtrl::Init() {
    startTime = Time::Now();
    bonusMoneyIsReady = false;
    timeBombExploded = false;
}

void SceneItemSpecialHelperCtrl::Unload() {
    _parent = nullptr;
    bonusMoneyIsReady = false;
}

void SceneItemSpecialHelperCtrl::Advance() {
    if (!_parent || _parent->isDestroyed) return;
    if (SceneController::instance->isPaused || !SceneController::instance->warStarted) return;
    if (_parent->ItemId() == Data::SceneItemIDs::GENERATOR) UpdateForGenerator();
    if (_parent->ItemId() == Data::SceneItemIDs::TIME_BOMB) UpdateForTimeBomb();
}

bool SceneItemSpecialHelperCtrl::_IsDue() const {
    return Time::Now() - startTime >= _parent->itemData->specialItemTime;
}

void SceneItemSpecialHelperCtrl::UpdateForGenerator() {
    if (!bonusMoneyIsReady && _IsDue()) {
        bonusMoneyIsReady = true;
        // The money may be collected after the generator is gone, hence the tested handle. Init
        // clears the flag and restarts the clock, so the next wait counts from the collection, not
        // from the pay-out.
        const auto onCollected = [generator = Handle(this)] {
            if (generator) generator->Init();
        };
        SceneController::instance->CreateMoneyBonusItem(_parent->GetPosition() + PAY_OUT_OFFSET, onCollected);
    }
    const Data::State state = bonusMoneyIsReady ? Data::State::IDLE : Data::State::WALK;
    if (_parent->RenderHelper->GetCurrentState() != state) _parent->RenderHelper->SetState(state);
}

void SceneItemSpecialHelperCtrl::UpdateForTimeBomb() {
    if (timeBombExploded || !_IsDue()) return;
    // Set before the sequence starts, because Advance keeps coming here while the sequence waits
    // between blasts.
    timeBombExploded = true;
    StartSequence(_UpdateForTimeBomb());
}

Sequence SceneItemSpecialHelperCtrl::_UpdateForTimeBomb() {
    // Read once, because the loop moves the unit: from x = 5 the blasts fall at 5, 4 and 6, each
    // 0.1 seconds after the last.
    const Vec3 center = _parent->GetPosition();
    _parent->AttackHelper->ExplosionAtPosition(center);
    for (int side = -1; side <= 1; side += 2) {
        co_await Seconds(BLAST_INTERVAL);
        _parent->SetPosition(center + BLAST_SPACING * static_cast<float>(side));
        _parent->AttackHelper->ExplosionAtPosition(_parent->GetPosition());
    }
    _parent->Unload();
}

}  // namespace tarnholt
