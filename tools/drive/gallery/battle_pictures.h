#pragma once

namespace tarnholt {

struct Gallery;

/// "battle_BG_1" and so on: a fight for a trench on every background. "battle_boss": a fight at a roadblock.
void ShootBattles(const Gallery& gallery);
/// "effects_1" and so on: every effect at several moments of its life.
void ShootEffects(const Gallery& gallery);

}  // namespace tarnholt
