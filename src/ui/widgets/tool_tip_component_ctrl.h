#pragma once

#include <string>

#include "ui/widgets/speech_bubble.h"

namespace tarnholt {

class Label;

/// A hint in a speech bubble, whose tail points at the middle of its parent.
class ToolTipComponentCtrl : public Component {
public:
    using Direction = BubbleDirection;

    static ToolTipComponentCtrl& Build(GameObject& root);

    SpeechBubble* Bubble = nullptr;
    Label* Text = nullptr;

    /// A "^" in the message is a line break.
    void SetData(const std::string& message, Direction direction);

private:
    void OnEnable() override;

    std::string _message;
};

/// On a button: shows a hint until the player has tapped the button once, ever. The hint stands on the side of the
/// button that its direction names, unless it would cover a control, a text or a figure there, or leave the screen;
/// then on the first side, or the first place along a side, where it covers nothing.
class TutorialTooltipCtrl : public Component {
public:
    std::string tutorialToolTipId;
    GameObject* tooltipPosition = nullptr;
    BubbleDirection toolTipDirection = BubbleDirection::LEFT;
    std::string toolTipMessage;

    void OnClickThis();

private:
    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;

    Handle<GameObject> _toolTipInstance;
};

}  // namespace tarnholt
