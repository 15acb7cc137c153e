#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace tarnholt {

class Label;

/// One line of the message log. It springs up, stays for a moment and removes itself.
class MessageLogItemCtrl : public Component {
public:
    static MessageLogItemCtrl& Build(GameObject& root);

    Label* Text = nullptr;

    void SetMessage(const std::string& message, Color color);
    void Remove() { Object().Destroy(); }

private:
    void OnEnable() override;
};

}  // namespace tarnholt
