/*
 * Makes variants of a lettering by copying it, changing the copy's style and returning it, so that
 * calls chain and the shared constants stay as they are.
 */
#include "ui/theme/style.h"

#include <algorithm>

namespace tarnholt::Theme {

Lettering Lettering::Sized(float size) const {
    Lettering sized = *this;
    sized.style.size = size;
    // The least size may not exceed the size itself.
    sized.style.minSize = std::min(size, style.minSize);
    return sized;
}

Lettering Lettering::Wrapped() const {
    Lettering wrapped = *this;
    wrapped.style.wrap = true;
    return wrapped;
}

Lettering Lettering::Aligned(Vec2 anchor) const {
    Lettering aligned = *this;
    aligned.style.alignment = anchor;
    return aligned;
}

}  // namespace tarnholt::Theme
