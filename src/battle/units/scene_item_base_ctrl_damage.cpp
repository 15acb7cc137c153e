/*
 * Turns hits into lost health, on-screen feedback and death, and plays the effects of attacks. A
 * hit from an attacker is first adjusted for gas, computer opponents and shields, then passed as a
 * plain amount to the second overload, which applies immunity and boosters. That overload either
 * kills the unit or shows the damage. Muzzle effects are remembered in _attackFxs so that death
 * can cut them short.
 */
#include <algorithm>

#include "battle/controller/scene_controller.h"
#include "battle/effects/particle_item_ctrl.h"
#include "battle/units/blast.h"
#include "battle/units/scene_item_base_ctrl.h"
#include "battle/units/scene_item_render_helper_ctrl.h"
#include "battle/units/scene_item_ui_helper_ctrl.h"
#include "core/item_ids.h"
#include "engine/base/random.h"

namespace tarnholt {

namespace {

constexpr float COMPUTER_OPPONENT_FACTOR = 1.5f;
constexpr float SHIELD_FACTOR = 0.2f;
constexpr float ATTACK_BOOSTER_FACTOR = 2;
constexpr float EXTRA_PLAY_RELIEF = 1;
constexpr int CRUELNESS_PER_HIT = 4;

constexpr Color DAMAGE_COLOR{1, 0, 0, 1};
constexpr float DAMAGE_TEXT_TIME = 2;

struct Blood {
    std::string_view effect;
    float seconds;
    /// With this many on show everything is red already, and more would only cost time.
    int limit;
};
constexpr Blood SPLATTER{"BloodSplatterFX", 2, 500};
constexpr Blood STAIN{"BloodSplashFX", 10, 2000};

void Spill(const Blood& blood, Vec3 position, float angle) {
    SceneController& scene = *SceneController::instance;
    // The limit counts all particles of that effect in the scene, not those of one unit.
    if (scene.CountParticles(blood.effect) >= blood.limit) return;
    scene.ShowParticle(blood.effect, position, angle, blood.seconds);
}

/// In a match against a real peer, only the peer decides what the player's units suffer.
bool IsUserSideImmune(SceneController& scene) {
    return scene.isShieldBoosterPackActive || (scene.isOnMultiplayerMode && !scene.IsVersusAgainstComputer());
}

}  // namespace

void SceneItemBaseCtrl::OnReceiveHit(SceneItemBaseCtrl& attacker) {
    // Leaves before the attacker's cruelness grows, so gas that has no effect earns nothing.
    if (attacker.ItemId() == Data::SceneItemIDs::GAS && (isMaskActivated || !itemData->isAttackableByGas)) return;

    auto amount = static_cast<float>(attacker.hitPoints);
    if (attacker.isEnemy && SceneController::instance->IsVersusAgainstComputer()) amount *= COMPUTER_OPPONENT_FACTOR;
    if (itemData->hasShield && attacker.itemData->splashAttackRadius == 0) {
        // A shield lets a fifth through, but at least 1: a hit of 40 becomes 8, and one of 3 would
        // be 0.6 and is raised to 1. Attackers with a splash radius ignore it.
        amount = std::max(amount * SHIELD_FACTOR, 1.f);
    }
    // Counted before the other overload can reject the hit, so an attack on an immune unit still
    // raises it. The addition saturates instead of overflowing.
    attacker.cruelness = SaturatingAdd(attacker.cruelness, CRUELNESS_PER_HIT);
    OnReceiveHit(amount);
}

void SceneItemBaseCtrl::OnReceiveHit(float amount) {
    SceneController& scene = *SceneController::instance;
    if (isDestroyed || !IsLive() || (!isEnemy && IsUserSideImmune(scene))) return;
    if (isEnemy && scene.isAttack2XBoosterPackActive) amount *= ATTACK_BOOSTER_FACTOR;
    if (!isEnemy && scene.isextraplay) amount -= EXTRA_PLAY_RELIEF;

    // The relief can push a weak hit below zero: 0.5 becomes -0.5. Without the lower bound,
    // subtracting that would heal the unit.
    const int damage = std::max(ToInt(amount), 0);
    healthPoints -= damage;
    if (healthPoints <= 0) {
        // Kill sets health to 0, so the negative remainder of an overkill does not stay.
        Kill();
    } else {
        _ShowDamage(damage);
    }
    if (hitPoints >= 1) _ShowBlood();
}

void SceneItemBaseCtrl::_ShowDamage(int damage) {
    UIHelper->ShowRaisingText(std::to_string(damage), DAMAGE_COLOR, {}, DAMAGE_TEXT_TIME);
    UIHelper->RefreshHealthBar();
    if (isBoss) SceneController::instance->Hud().RefreshBossHealth();
}

void SceneItemBaseCtrl::_ShowBlood() const {
    Random& random = Random::Cosmetic();
    const Vec3 body = RenderHelper->FigurePosition();
    const Vec3 wound{body.x + random.Float(-0.05f, 0.05f), body.y + random.Float(-0.05f, 0.05f), body.z};
    const Vec3 ground{body.x + random.Float(-0.1f, 0.1f), body.y + random.Float(-0.5f, -0.1f), _currentPosition.z};
    Spill(SPLATTER, wound, isEnemy ? 180 : 0);
    Spill(STAIN, ground, 0);
}

void SceneItemBaseCtrl::PlayAttackEffects(float angle) {
    // Only forgets the previous attack's effects; they play on. Death therefore ends just those of
    // the latest attack.
    _attackFxs.clear();
    PlayAttackSound(*itemData);
    if (itemData->attackFXs.empty() || !RenderHelper->HasFigure()) return;

    const Vec3 muzzle = RenderHelper->GunPosition();
    for (const std::string& name : itemData->attackFXs) {
        _attackFxs.emplace_back(SceneController::instance->ShowParticle(name, muzzle, angle, EFFECT_OWN_TIME));
    }
}

void SceneItemBaseCtrl::PlayAttackEffects(float angle, Vec3 point) {
    PlayAttackSound(*itemData);
    // These effects are not remembered, so they outlast the death of the unit that fired.
    if (RenderHelper->HasFigure()) ShowAttackEffects(*itemData, point, angle, EFFECT_OWN_TIME);
}

void SceneItemBaseCtrl::_EndAttackEffects() {
    for (const auto& effect : _attackFxs) {
        if (effect) effect->Kill();
    }
    _attackFxs.clear();
}

}  // namespace tarnholt
