/*
 * Builds the objects of the effect and projectile pools from their JSON descriptions. An effect is
 * its emitters plus a ParticleItemCtrl that knows their duration; a projectile is a tree of
 * trails, sprite and particles whose parts are stored in the fields of its ProjectileCtrl.
 * Optional parts that the file leaves out stay null there, and that class allows for it.
 */
#include "battle/effects/effect_templates.h"

#include <fmt/core.h>

#include "battle/draw_order.h"
#include "battle/effects/effect_library.h"
#include "battle/effects/particle_item_ctrl.h"
#include "battle/effects/projectile_ctrl.h"
#include "engine/animation/animator.h"
#include "engine/animation/trail_renderer.h"
#include "engine/platform/assets.h"
#include "engine/render/sprite_renderer.h"

namespace tarnholt {
namespace {

TrailRenderer* AddTrail(GameObject& object, const Json& style) {
    if (style.IsNull()) return nullptr;
    TrailRenderer& trail = object.Add<TrailRenderer>(TrailStyle::Read(style));
    trail.sortingOrder = DrawOrder::EFFECTS;
    return &trail;
}

Animator* AddSpin(GameObject& picture, float degreesPerSecond) {
    if (degreesPerSecond == 0) return nullptr;
    // The turn takes the sign of the speed, so the duration stays positive: -180 degrees per
    // second gives a turn of -360 in 2 seconds.
    const float fullTurn = std::copysign(360.f, degreesPerSecond);
    Animator& animator = picture.Add<Animator>();
    animator.defaultClip = "spin";
    animator.AddClip("spin", {.duration = fullTurn / degreesPerSecond,
                              .apply = [&picture, fullTurn](float progress) { picture.rotation = fullTurn * progress; },
                              .loop = true,
                              .onEnd = {}});
    return &animator;
}

}  // namespace

bool BuildEffect(std::string_view name, GameObject& root) {
    const EffectData* effect = EffectLibrary::Find(name);
    // The name is checked before the root is touched, so a false result leaves the object as it
    // was.
    if (!effect) return false;
    effect->AddTo(root);
    root.Add<ParticleItemCtrl>().duration = effect->duration;
    return true;
}

bool BuildProjectile(std::string_view name, GameObject& root) {
    const std::string path = fmt::format("projectiles/{}.json", name);
    if (!Assets::instance->Exists(path)) return false;
    const Json look = Assets::instance->ReadJson(path);

    ProjectileCtrl& projectile = root.Add<ProjectileCtrl>();
    projectile.SmokeTrail = AddTrail(root, look["trail"]);
    projectile.SmokeTrailSmall = AddTrail(root, look["smallTrail"]);
    if (look.Has("puffs")) {
        projectile.SmokeTrailParticle = &root.AddChild("SmokeTrailParticle");
        AddTrail(*projectile.SmokeTrailParticle, look["puffs"]);
    }

    projectile.sprite = &root.AddChild("Sprite");
    if (look.Has("particles")) {
        projectile.Particles = &projectile.sprite->AddChild("Particles");
        // Unlike a missing template, a missing effect named by an existing template is an error,
        // hence Get and not Find.
        EffectLibrary::Get(look["particles"].RequireString()).AddTo(*projectile.Particles);
    }
    // The picture is a child of its own because the spin overwrites its rotation on each step,
    // while ProjectileCtrl sets the rotation of the sprite above it along the flight.
    GameObject& picture = projectile.sprite->AddChild("Picture");
    picture.Add<SpriteRenderer>(look.Require("sprite").RequireString(), SpriteRenderer::FIGURE_UNITS).sortingOrder =
        DrawOrder::EFFECTS;
    projectile.animator = AddSpin(picture, look["spin"].AsFloat());
    return true;
}

}  // namespace tarnholt
