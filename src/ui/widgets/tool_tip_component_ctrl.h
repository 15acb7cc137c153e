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

/// On a button: shows a hint until the player has tapped the button once, ever.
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

    Handle<GameObject> _toolTipInstance;
};

}  // namespace tarnholt
