#pragma once

#include <string>
#include <string_view>

namespace tarnholt {

struct Rig;

/// An SVG document of the figure in the player's look, in the pose and the box that its "thumb" or its "avatar" gives.
/// A figure without an avatar shows its thumb.
std::string ComposePortrait(const Rig& rig, std::string_view kind);

}  // namespace tarnholt
