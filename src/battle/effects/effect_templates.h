#pragma once

#include <string_view>

namespace tarnholt {

class GameObject;

/// The templates of the effect and projectile pools, from assets/effects/ and assets/projectiles/. Each fills a new,
/// inactive object and gives it a ParticleItemCtrl or a ProjectileCtrl; false when no template has that name.
bool BuildEffect(std::string_view name, GameObject& root);
bool BuildProjectile(std::string_view name, GameObject& root);

}  // namespace tarnholt
