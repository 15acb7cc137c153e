/*
 * Fills the question from its options and lets either answer run its callback before the window
 * closes.
 */
#include "ui/notices/alert_window_ctrl.h"

#include "core/utils/scene_utils.h"

namespace tarnholt {

void AlertWindowCtrl::SetOptions(WindowOptions newOptions) {
    ClosableWindowCtrl::SetOptions(std::move(newOptions));
    _options = OptionsAs<AlertWindowOptions>();
    Utils::ChangeText(TitleText, _options->alerttitle);
    Utils::ChangeText(MessageText, _options->message);
    Utils::ChangeText(Button1Text, _options->button1String);
    Utils::ChangeText(Button2Text, _options->button2String);
    CloseButton->SetActive(_options->enableCloseButton);
}

// The callback runs while the window is still open; an empty one makes the button a plain way to
// close.
void AlertWindowCtrl::_Answer(const std::function<void()>& callback) {
    if (callback) callback();
    Close();
}

}  // namespace tarnholt
