#pragma once

namespace tarnholt {

/// Takes the desktop's waiting events to the Input, the Screen and the Platform.
void PumpEvents();

}  // namespace tarnholt
