#pragma once

#include <string>
#include <vector>

namespace tarnholt {

/// What is wrong with the canvases as they stand, a line for each fault: text that is cut or overlaps other text, a
/// text or a control that leaves the screen, and a control that is too small for a finger. What a shade or another
/// Blocker covers is not looked at, and what lets pointers through, such as a hint, may lie over other text.
std::vector<std::string> AuditLayout();

}  // namespace tarnholt
