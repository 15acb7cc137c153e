#pragma once

namespace tarnholt {

/// Takes the desktop's waiting events to the Input, the Screen and the Platform. While the game is in the
/// background it does not return, so that no battle is lost unseen.
void PumpEvents();

}  // namespace tarnholt
