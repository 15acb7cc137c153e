#pragma once

#include "engine/scene/component.h"

namespace tarnholt {

class Image;

/// The side of a point on which a bubble stands.
enum class BubbleDirection { LEFT, RIGHT, TOP, BOTTOM };

/// The look of a speech bubble: a box on its own object, and a tail whose tip is the object's position.
class SpeechBubble : public Component {
public:
    /// The room that the tail takes inside the object's rectangle, which the contents leave free on every side.
    static constexpr float TAIL = 10;

    /// Call it before adding the contents.
    static SpeechBubble& AddTo(GameObject& object, BubbleDirection direction = BubbleDirection::TOP);

    Image* BoxImage = nullptr;

    /// Also sets the object's pivot. `along` is where the tail stands along the side it is on, from its left or bottom
    /// end (0) to the other (1).
    void SetDirection(BubbleDirection direction, float along = 0.5f);

private:
    GameObject* _tail = nullptr;
};

}  // namespace tarnholt
