#pragma once

namespace tarnholt {

class GameObject;

/// A banner over every scene that tells the player when a damaged save was set aside, and when progress cannot be
/// written. A tap puts it away, and so does the next write that succeeds.
void AddSaveNotice(GameObject& parent);

}  // namespace tarnholt
