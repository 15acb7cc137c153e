#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/armature.h"

namespace tarnholt {

/// The two looks of a figure, as its sprites are named.
constexpr const char* ARMIES[] = {"player", "enemy"};

/// A unit's origin is the middle of an infantryman; every figure's ground point lies this far below it.
constexpr float FIGURE_GROUND_DEPTH = 0.325f;

/// The names of a figure's points.
namespace FigurePoint {
constexpr std::string_view MASK = "Mask";
constexpr std::string_view GUN = "Gun";
constexpr std::string_view GUN_POINT = "GunPoint";
constexpr std::string_view SKIN = "skin";
constexpr std::string_view DEATH_SMOKE = "DeadStateParticleInstantiatePosition";
}  // namespace FigurePoint

/// A figure without a "Destroy" clip dies by one of these.
constexpr std::string_view FALL_ANIMATIONS[] = {"FallBack", "FallFront"};

/// The z of a figure of that depth order: the higher, the nearer.
constexpr float DepthOfOrder(int order) { return -static_cast<float>(order) / 1000; }

/// Puts the figure of that name on an object, without its gas mask. An unknown name is a ContentError.
Armature& AddFigureArmature(GameObject& object, std::string_view figure, bool enemy = false);

/// Adds a child with the figure's ground shadow around the parent's origin; null for a figure that has none. Add it
/// before the armature's object, which is then drawn over it.
SpriteRenderer* AddFigureShadow(GameObject& parent, const Rig& rig, float unitsPerWorld = SpriteRenderer::FIGURE_UNITS);

/// The clips that menus may play.
std::vector<std::string> PreviewClips(const Rig& rig);

}  // namespace tarnholt
