#include "ui/widgets/notify_button_ctrl.h"

#include "engine/ui/label.h"

namespace tarnholt {

// A button that is hidden at first is created after its window has set the badge.
void NotifyButtonCtrl::OnCreate() {
    if (!_isSet) ShowNotificationComponent(false);
}

void NotifyButtonCtrl::ShowNotificationComponent(bool isTrue, std::string_view text) {
    _isSet = true;
    for (GameObject* part : {NotificationComponent, Glow, Shine}) {
        if (part) part->SetActive(isTrue);
    }
    if (NotificationText) NotificationText->SetText(std::string(text));
}

}  // namespace tarnholt
