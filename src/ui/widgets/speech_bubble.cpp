/*
 * Draws a bubble from a sliced box and a separate tail, and turns it by moving the object's pivot
 * to the tail.
 */
#include "ui/widgets/speech_bubble.h"

#include "ui/theme/elements.h"

namespace tarnholt {

SpeechBubble& SpeechBubble::AddTo(GameObject& object, BubbleDirection direction) {
    auto& bubble = object.Add<SpeechBubble>();
    bubble.BoxImage = &Theme::AddImage(object, "BoxImage", Theme::Fill(TAIL), "ui/bubble", Image::Mode::SLICED);
    bubble._tail = &Theme::AddImage(object, "Tail", Theme::Sized(24, 16), "ui/bubble_tail").Object();
    // A layout on this object then arranges the contents alone.
    bubble.BoxImage->Object().ignoresLayout = bubble._tail->ignoresLayout = true;
    bubble.SetDirection(direction);
    return bubble;
}

void SpeechBubble::SetDirection(BubbleDirection direction, float along) {
    struct Side {
        Vec2 pivot;
        float tailAngle;
    };
    // Indexed by BubbleDirection, so the order must match the enum. A bubble to the left of its
    // point has the pivot on its right edge.
    constexpr Side SIDES[] = {{Anchor::RIGHT, 90}, {Anchor::LEFT, -90}, {Anchor::BOTTOM, 0}, {Anchor::TOP, 180}};
    const Side& side = SIDES[static_cast<int>(direction)];
    Vec2 pivot = side.pivot;
    (direction == BubbleDirection::LEFT || direction == BubbleDirection::RIGHT ? pivot.y : pivot.x) = along;
    Object().pivot = _tail->anchorMin = _tail->anchorMax = pivot;
    _tail->pivot = Anchor::BOTTOM;
    _tail->rotation = side.tailAngle;
}

}  // namespace tarnholt
