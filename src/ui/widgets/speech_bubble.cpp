#include "ui/widgets/speech_bubble.h"

#include "ui/theme/elements.h"

namespace tarnholt {

SpeechBubble& SpeechBubble::AddTo(GameObject& object, BubbleDirection direction) {
    auto& bubble = object.Add<SpeechBubble>();
    bubble.BoxImage = &Theme::AddImage(object, "BoxImage", Theme::Fill(TAIL), "ui/bubble", Image::Mode::SLICED);
    bubble._tail = &Theme::AddImage(object, "Tail", Theme::Sized(24, 16), "ui/bubble_tail").Object();
    bubble.BoxImage->Object().ignoresLayout = bubble._tail->ignoresLayout = true;
    bubble.SetDirection(direction);
    return bubble;
}

void SpeechBubble::SetDirection(BubbleDirection direction) {
    struct Side {
        Vec2 pivot;
        float tailAngle;
    };
    constexpr Side SIDES[] = {{Anchor::RIGHT, 90}, {Anchor::LEFT, -90}, {Anchor::BOTTOM, 0}, {Anchor::TOP, 180}};
    const Side& side = SIDES[static_cast<int>(direction)];
    Object().pivot = _tail->anchorMin = _tail->anchorMax = side.pivot;
    _tail->pivot = Anchor::BOTTOM;
    _tail->rotation = side.tailAngle;
}

}  // namespace tarnholt
