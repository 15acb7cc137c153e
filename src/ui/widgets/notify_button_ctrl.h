#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tarnholt {

class Label;

/// The badge of a button that has something waiting behind it. It stands on the button's object.
class NotifyButtonCtrl : public Component {
public:
    /// Each may be null.
    GameObject* NotificationComponent = nullptr;
    GameObject* Glow = nullptr;
    GameObject* Shine = nullptr;
    Label* NotificationText = nullptr;

    void ShowNotificationComponent(bool isTrue, std::string_view text = {});

private:
    void OnCreate() override;

    bool _isSet = false;
};

}  // namespace tarnholt
