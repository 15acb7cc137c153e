#pragma once

#include <string>

#include "ui/theme/elements.h"

/// What the windows of this folder show their prizes with.
namespace tarnholt::Prizes {

/// The name of a resource, a booster or a crate, not yet translated; empty for anything else.
std::string NameOf(int itemId);

/// A chip whose picture fills the spot above its count.
ResourceItemCtrl& AddLargeChip(GameObject& parent, std::string name, const Theme::Spot& spot, float countSize);
/// Fills such a chip. Crates and large sums get a richer picture than their icon.
void ShowPrize(ResourceItemCtrl& chip, int itemId, int count);

}  // namespace tarnholt::Prizes
