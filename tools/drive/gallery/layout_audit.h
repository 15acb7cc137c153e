#pragma once

#include <string>
#include <vector>

namespace tarnholt {

class Driver;

/// What is wrong with the canvases as they stand, a line for each fault: text that is cut, overlaps other text or
/// lies closer than 2 units to it, to the edge of its plate or to an icon beside it (a text's outline is part of it);
/// an icon over a text, or a picture's paint under the glyphs of a text that does not stand on it; a hint's
/// bubble over a control, a text or a figure; a text of a list's row that the list cuts while most of the row is in
/// view; a text or a control that leaves the screen, and a control that is too small for a finger; the captions of a
/// window's buttons, or its headers of one lettering, that are not all in capitals or all not. What a shade or
/// another Blocker covers is not looked at.
std::vector<std::string> AuditLayout();

/// A fault when part of the screen shows nothing at all, neither world nor canvas.
std::vector<std::string> AuditPainting(Driver& driver);

}  // namespace tarnholt
