/*
 * Gives out figures, overlays, particles and projectiles from pools, by template name, and takes
 * them back. The pools are set up once with a container and a builder, and _ResetPools empties the
 * field between battles by returning all that is in use. What a caller takes has to come back
 * through the matching return method, or it stays in use until that reset. Showing a particle or
 * firing a projectile adds the position, timing or data to a plain take.
 */
#include "battle/controller/battle_pools.h"
#include "battle/controller/scene_controller.h"
#include "battle/effects/effect_templates.h"
#include "battle/figures/figure_templates.h"
#include "battle/units/overlays/overlay_templates.h"
#include "core/definitions/items.h"

namespace tarnholt {

namespace {

/// Pools grow by this many at a time. Most figures are on the field once or twice, and cost the most to build.
constexpr int FIGURE_STEP = 1;
// Overlays, particles and projectiles grow by this larger step.
constexpr int EFFECT_STEP = 8;

}  // namespace

// This has to run before anything is taken, because the pools get their builders here. The units
// of both sides live in one container, and particles share theirs with projectiles.
void SceneController::_InitPools() {
    userUnitsPooler.Init(*SceneItemContainer);
    enemyUnitsPooler.Init(*SceneItemContainer);
    _pools->sceneItemPrefabsPoolers.SetUp(*PoolContainer, FIGURE_STEP, BuildSkeletalFigure);
    _pools->sceneItemSpritesPoolers.SetUp(*PoolContainer, FIGURE_STEP, BuildSpriteFigure);
    _pools->sceneItemUIPooler.SetUp(*PoolContainer, EFFECT_STEP, BuildOverlay);
    _pools->particlesPooler.SetUp(*ParticlesContainer, EFFECT_STEP, BuildEffect);
    _pools->projectilesPooler.SetUp(*ParticlesContainer, EFFECT_STEP, BuildProjectile);
}

// After this, pointers handed out earlier must not be used, since their objects may be given to
// someone else. The rising texts are not taken by name like the rest, and so are cleared instead
// of returned.
void SceneController::_ResetPools() {
    userUnitsPooler.Reset();
    enemyUnitsPooler.Reset();
    _pools->sceneItemPrefabsPoolers.ReturnAll();
    _pools->sceneItemSpritesPoolers.ReturnAll();
    _pools->sceneItemUIPooler.ReturnAll();
    _pools->risingTexts.Clear();
    _pools->particlesPooler.ReturnAll();
    _pools->projectilesPooler.ReturnAll();
}

SceneItemPrefabCtrl* SceneController::GetSceneItemPrefabByName(std::string_view name) {
    return _pools->sceneItemPrefabsPoolers.Take(name);
}

void SceneController::ReturnSceneItemPrefab(SceneItemPrefabCtrl* figure) {
    _pools->sceneItemPrefabsPoolers.Return(figure);
}

SceneItemSpriteCtrl* SceneController::GetSceneItemSpriteByName(std::string_view name) {
    return _pools->sceneItemSpritesPoolers.Take(name);
}

void SceneController::ReturnSceneItemSprite(SceneItemSpriteCtrl* figure) {
    _pools->sceneItemSpritesPoolers.Return(figure);
}

SceneItemUICtrl* SceneController::GetSceneItemUIByName(std::string_view name) {
    return _pools->sceneItemUIPooler.Take(name);
}

void SceneController::ReturnSceneItemUI(SceneItemUICtrl* overlay) { _pools->sceneItemUIPooler.Return(overlay); }

TextRoom& SceneController::RisingTexts() { return _pools->risingTexts; }

// The particle comes without a place or an end; a caller that wants both set uses ShowParticle.
ParticleItemCtrl* SceneController::GetParticleByName(std::string_view name) {
    return _pools->particlesPooler.Take(name);
}

// Returns null when the pool has nothing to give under this name. The caller need not end the
// particle, as KillAfter is set here.
ParticleItemCtrl* SceneController::ShowParticle(std::string_view name, Vec3 position, float angle, float time) {
    ParticleItemCtrl* particle = GetParticleByName(name);
    if (!particle) return nullptr;
    particle->Object().position = position;
    particle->Object().rotation = angle;
    // A time of exactly -1 stands for the particle's own duration. With a duration of 3, passing
    // -1 gives 3 seconds and passing 2 gives 2.
    particle->KillAfter(time == -1 ? particle->duration : time);
    return particle;
}

void SceneController::ReturnParticle(ParticleItemCtrl* particle) { _pools->particlesPooler.Return(particle); }

// Counts the particles of this name that are taken and not yet returned.
int SceneController::CountParticles(std::string_view name) const { return _pools->particlesPooler.CountInUse(name); }

ProjectileCtrl* SceneController::GetProjectileByName(std::string_view name) {
    return _pools->projectilesPooler.Take(name);
}

// Returns null if the id has no record or the pool gives nothing, so callers must check. The
// shooter is dereferenced once a projectile is found, and therefore must not be null.
ProjectileCtrl* SceneController::DropProjectile(int projectileId, SceneItemBaseCtrl* shooter, Vec3 target) {
    const Data::ProjectileItemData* record = Items::instance->GetProjectileItem(projectileId);
    ProjectileCtrl* projectile = record ? GetProjectileByName(record->prefabName) : nullptr;
    if (projectile) projectile->SetData(*record, *shooter, target);
    return projectile;
}

// For a projectile with no shooter, which flies from a given point. It returns null in the same
// cases as the overload above.
ProjectileCtrl* SceneController::DropProjectile(int projectileId, Vec3 start, Vec3 target) {
    const Data::ProjectileItemData* record = Items::instance->GetProjectileItem(projectileId);
    ProjectileCtrl* projectile = record ? GetProjectileByName(record->prefabName) : nullptr;
    if (projectile) projectile->SetData(*record, start, target);
    return projectile;
}

void SceneController::ReturnProjectile(ProjectileCtrl* projectile) { _pools->projectilesPooler.Return(projectile); }

}  // namespace tarnholt
