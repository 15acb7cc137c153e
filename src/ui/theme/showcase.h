#pragma once

#include "ui/theme/elements.h"

namespace tarnholt::Theme {

struct Showcase {
    /// Its colour is that of the whole case.
    Image& light;
    Image& picture;
};
/// A lit, coloured niche in which a picture floats before turning rays. It needs a spot of a fixed size.
Showcase AddShowcase(GameObject& parent, const Spot& spot, std::string_view sprite, Color color);

}  // namespace tarnholt::Theme
