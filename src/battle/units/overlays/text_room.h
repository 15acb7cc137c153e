#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/handle.h"

namespace tarnholt {

class RaisingTextPrefabCtrl;

/// The texts rising over the field. The men of a trench stand close together, and their numbers would run into one
/// another and read as one; so a new text takes the first of a few places, up or aside, that none on show will cover
/// while both rise.
class TextRoom {
public:
    /// Moves `text`, just shown, to such a place and keeps it in mind. False when there is none: the text is left
    /// where it was and not kept. Until `mayChangeUntil` its words may still change.
    bool Place(RaisingTextPrefabCtrl& text, double mayChangeUntil);
    void Clear() { _shown.clear(); }

private:
    struct Shown {
        Handle<RaisingTextPrefabCtrl> text;
        Vec2 at;
        double ends = 0;
        double mayChangeUntil = 0;
    };

    void _Forget(double now);

    std::vector<Shown> _shown;
};

}  // namespace tarnholt
