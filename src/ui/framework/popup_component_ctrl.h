#pragma once

#include <string>

#include "ui/framework/data_list_component_ctrl.h"
#include "ui/widgets/speech_bubble.h"

namespace tarnholt {

class Label;

struct PopupComponentOptions : UIBehaviourOptions {
    std::string title;
    /// Where the tail points, in canvas space: a control's WorldPosition, or a point of its WorldRect.
    Vec3 position{};
    BubbleDirection direction = BubbleDirection::LEFT;
    DataListComponentOptions listOptions;
};

/// A speech bubble with a title and a row of choices, which it is sized to. See UIController::ShowPopup.
class PopupComponentCtrl : public UIBehaviour {
public:
    using Direction = BubbleDirection;

    static inline Handle<PopupComponentCtrl> instance;
    static PopupComponentCtrl& Build(GameObject& root);

    SpeechBubble* Bubble = nullptr;
    Label* TitleText = nullptr;
    DataListComponentCtrl* DataList = nullptr;

    using UIBehaviour::SetData;
    void SetData(const PopupComponentOptions& data);
};

}  // namespace tarnholt
