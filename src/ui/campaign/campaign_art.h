#pragma once

#include <string_view>

#include "ui/theme/elements.h"

namespace tarnholt::Campaign {

constexpr int SET_COUNT = 32;

/// The picture of a set of missions, and the place that it shows; null and empty where there is no such set.
const Sprite* SetPicture(int set);
std::string_view SetName(int set);
/// The picture of that boss's lair.
const Sprite* BossPicture(int bossId);

/// A picture that covers its spot, standing on the lower edge, inside an ink line.
Image& AddPicture(GameObject& parent, std::string name, const Theme::Spot& spot);
/// A red banner for a heading.
GameObject& AddRibbon(GameObject& parent, const Theme::Spot& spot);

}  // namespace tarnholt::Campaign
