#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"

namespace tarnholt {

/// The active, not wholly transparent objects of the canvases that answer to a name, topmost first. A name is an
/// object's own, a label's text in double quotes, or a `/` path of such names, each somewhere below the one before.
std::vector<const GameObject*> FindShown(const std::string& name);
/// The same, less those that lie off the screen or are scrolled out of view.
std::vector<const GameObject*> FindVisible(const std::string& name);

/// An object's rectangle on the screen, and what the screen and the clips around it leave of that.
Rect PixelRect(const GameObject& object);
Rect VisiblePixelRect(const GameObject& object);

/// A pixel at which a tap goes to the object, to the control that it is part of, or to a control within it.
std::optional<Vec2> TapPoint(const GameObject& object);

std::string PathOf(const GameObject& object);
/// What is visible, one object a line, with texts and rectangles. The brief form keeps only controls and texts.
std::string DescribeVisible(bool brief = false);

}  // namespace tarnholt
